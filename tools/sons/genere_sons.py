#!/usr/bin/env python3
"""Synthesises Ulka's event sounds into resources/sons/.

Nine short sounds (son1 .. son9) and five system-style beeps (bip_*.wav), all
uncompressed PCM, mono, 8 bits unsigned, 11025 samples per second (son6 at
22050), between 0.08 s and 0.33 s. Only the standard library is used and the
noise generator is seeded, so two runs write identical files.

Usage: python3 tools/sons/genere_sons.py [output folder]
"""

import math
import os
import random
import sys
import wave

DEUX_PI = 2.0 * math.pi


def enveloppe(t, duree, attaque=0.004, chute=0.02):
    """Short linear fade in and out, so that no sound starts or ends with a click."""
    gain = 1.0
    if t < attaque:
        gain = t / attaque
    reste = duree - t
    if reste < chute:
        gain = min(gain, max(reste, 0.0) / chute)
    return gain


def synthetise(duree, frequence, fonction):
    n = int(round(duree * frequence))
    return [fonction(i / frequence) * enveloppe(i / frequence, duree) for i in range(n)]


class Oscillateur:
    """Sine oscillator whose frequency may change at every sample (phase kept continuous)."""

    def __init__(self, frequence_echantillonnage):
        self.fe = frequence_echantillonnage
        self.phase = 0.0

    def pas(self, frequence):
        self.phase += DEUX_PI * frequence / self.fe
        return math.sin(self.phase)


def vite(fe):
    # A swish: noise through a low-pass filter whose cut-off sweeps up and back down.
    alea = random.Random(1)
    duree = 0.20
    etat = [0.0, 0.0]

    def f(t):
        x = t / duree
        coupure = 300.0 + 3500.0 * math.sin(math.pi * x)
        a = 1.0 - math.exp(-DEUX_PI * coupure / fe)
        bruit = alea.uniform(-1.0, 1.0)
        etat[0] += a * (bruit - etat[0])
        etat[1] += a * (etat[0] - etat[1])
        return 2.2 * etat[1] * math.sin(math.pi * x) ** 1.5

    return synthetise(duree, fe, f)


def ding(fe):
    # A small bell: inharmonic partials, the higher ones dying faster.
    partiels = [(1.0, 1.0, 9.0), (2.76, 0.45, 16.0), (5.40, 0.25, 28.0), (8.93, 0.12, 40.0)]
    base = 1318.5

    def f(t):
        s = sum(a * math.exp(-d * t) * math.sin(DEUX_PI * base * r * t) for r, a, d in partiels)
        return 0.62 * s

    return synthetise(0.33, fe, f)


def ressort(fe):
    # A spring "boing": a low tone whose pitch wobbles fast, the wobble fading out.
    osc = Oscillateur(fe)

    def f(t):
        hauteur = 190.0 + 110.0 * math.sin(DEUX_PI * 16.0 * t) * math.exp(-5.0 * t) + 60.0 * t
        return 0.9 * math.exp(-4.0 * t) * (osc.pas(hauteur) + 0.25 * math.sin(2.0 * osc.phase))

    return synthetise(0.30, fe, f)


def electro(fe):
    # An electronic blip: three rising square-wave steps.
    notes = [660.0, 990.0, 1320.0]
    duree = 0.12
    osc = Oscillateur(fe)

    def f(t):
        note = notes[min(int(t / duree * len(notes)), len(notes) - 1)]
        return 0.45 if osc.pas(note) >= 0.0 else -0.45

    return synthetise(duree, fe, f)


def goutte(fe):
    # A water drop: a sine whose pitch rises quickly while it dies away.
    osc = Oscillateur(fe)

    def f(t):
        hauteur = 380.0 * math.exp(12.0 * t)
        return 0.9 * math.exp(-22.0 * t) * osc.pas(min(hauteur, 2400.0))

    return synthetise(0.15, fe, f)


def sonne(fe):
    # A ringing bell struck quickly over and over (hammer at 24 Hz).
    def f(t):
        frappe = (t * 24.0) % 1.0
        coup = math.exp(-9.0 * frappe)
        s = math.sin(DEUX_PI * 2093.0 * t) + 0.6 * math.sin(DEUX_PI * 2637.0 * t)
        s += 0.3 * math.sin(DEUX_PI * 5230.0 * t)
        return 0.5 * (0.35 + 0.65 * coup) * s * math.exp(-2.0 * t)

    return synthetise(0.30, fe, f)


def phone(fe):
    # A telephone trill: two tones alternating twenty times a second.
    def f(t):
        haut = int(t * 40.0) % 2 == 0
        freq = 1200.0 if haut else 950.0
        s = math.sin(DEUX_PI * freq * t)
        return 0.75 * math.copysign(abs(s) ** 0.5, s)

    return synthetise(0.30, fe, f)


def gong(base, partiels, battement):
    def fabrique(fe):
        def f(t):
            s = 0.0
            for r, a, d in partiels:
                s += a * math.exp(-d * t) * math.sin(DEUX_PI * base * r * t)
            # Two close partials beat slowly, as on a metal plate.
            s += 0.35 * math.exp(-3.0 * t) * math.sin(DEUX_PI * (base + battement) * t)
            attaque = min(1.0, t / 0.012)
            return 0.55 * attaque * s

        return synthetise(0.33, fe, f)

    return fabrique


dong1 = gong(196.0, [(1.0, 1.0, 3.0), (1.48, 0.6, 5.0), (2.09, 0.4, 7.0), (2.92, 0.25, 10.0)], 3.5)
dong2 = gong(146.8, [(1.0, 1.0, 2.5), (1.59, 0.5, 4.0), (2.30, 0.45, 6.0), (3.41, 0.2, 9.0)], 2.5)


def bip(notes, duree, carre=False):
    """System-style beep: one or more tones in sequence."""

    def fabrique(fe):
        osc = Oscillateur(fe)

        def f(t):
            note = notes[min(int(t / duree * len(notes)), len(notes) - 1)]
            if note <= 0.0:
                return 0.0  # a rest between two tones
            s = osc.pas(note)
            if carre:
                s = 0.6 if s >= 0.0 else -0.6
            return 0.8 * s

        return synthetise(duree, fe, f)

    return fabrique


SONS = [
    ("son1.wav", vite, 11025),
    ("son2.wav", ding, 11025),
    ("son3.wav", ressort, 11025),
    ("son4.wav", electro, 11025),
    ("son5.wav", goutte, 11025),
    ("son6.wav", sonne, 22050),
    ("son7.wav", phone, 11025),
    ("son8.wav", dong1, 11025),
    ("son9.wav", dong2, 11025),
    ("bip_defaut.wav", bip([880.0], 0.12), 11025),
    ("bip_asterisque.wav", bip([1320.0, 1760.0], 0.16), 11025),
    ("bip_exclamation.wav", bip([740.0, 740.0, 0.0, 740.0], 0.20), 11025),
    ("bip_arret.wav", bip([233.0], 0.25, carre=True), 11025),
    ("bip_question.wav", bip([660.0, 990.0], 0.18), 11025),
]


def en_octets(echantillons):
    crete = max(1e-9, max(abs(x) for x in echantillons))
    gain = min(1.0, 0.95 / crete)  # scaled down only where a peak would clip
    return bytes(max(0, min(255, int(round(128.0 + 127.0 * gain * x)))) for x in echantillons)


def ecrit(chemin, echantillons, fe):
    with wave.open(chemin, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(fe)
        w.writeframes(en_octets(echantillons))


def main():
    racine = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    dossier = sys.argv[1] if len(sys.argv) > 1 else os.path.join(racine, "resources", "sons")
    os.makedirs(dossier, exist_ok=True)
    for nom, fabrique, fe in SONS:
        echantillons = fabrique(fe)
        ecrit(os.path.join(dossier, nom), echantillons, fe)
        print(f"{nom}: {len(echantillons) / fe:.3f} s à {fe} Hz")


if __name__ == "__main__":
    main()
