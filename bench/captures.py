#!/usr/bin/env python3
"""Captures 240 fixed, varied screens (every wave, mode, size, focus; full and partial bands) with a given
ulka-capture into a folder, so that two builds of a drawing change can be compared byte for byte:

    bench/captures.py <old ulka-capture> /tmp/avant
    bench/captures.py build/tools/capture/ulka-capture /tmp/apres
    cmp of every PNG (same names in both folders)
"""
import random, subprocess, sys, os
binaire, dossier = sys.argv[1], sys.argv[2]
os.makedirs(dossier, exist_ok=True)
rng = random.Random(20261208)
configs = []
# Fixed cases: full bands at 5 ms/div, partial bands, every focus, both sizes.
for focus in range(-4, 5):
    for mode in ["dual", "add", "ya", "yb"]:
        configs.append(["--ecran", "950x760", "--mode", mode, "--focus", str(focus), "--bdt", "6" if focus != 2 else "3",
                        "--rafraichissements", str(3 + focus % 4), "--decal-b", str(focus * 150),
                        "--wave-a", "sinus", "--freq-a", "50000", "--wave-b", "triangle", "--freq-b", "50000",
                        "--amplitude-a", "3", "--amplitude-b", "2", "--sens-a", "4", "--sens-b", "4"])
for freq in ["3000", "1500", "800", "6000", "12000", "50000"]:
    for focus in ["0", "3", "-2"]:
        configs.append(["--ecran", "950x760" if focus != "3" else "500x400", "--mode", "dual", "--focus", focus, "--bdt", "6" if focus != "-2" else "3",
                        "--rafraichissements", "9",
                        "--wave-a", "carre", "--freq-a", freq, "--wave-b", "sinus", "--freq-b", str(float(freq) * 1.37),
                        "--decal-a", "400", "--decal-b", "-350"])
# Bands in every placement: high frequencies at 10 ms/div to 0.5 ms/div, shifted, defocused, both modes.
for j in range(60):
    c = ["--wave-a", rng.choice(["sinus", "carre", "triangle"]), "--wave-b", rng.choice(["sinus", "carre", "triangle", "mono", "double"]),
         "--mode", rng.choice(["dual", "dual", "add", "ya", "yb"]),
         "--freq-a", str(rng.choice([3000, 8000, 20000, 50000, 99000, 150000])),
         "--freq-b", str(rng.choice([2500, 7000, 20000, 50000, 120000])),
         "--amplitude-a", str(rng.choice([0.3, 1, 3, 6])), "--amplitude-b", str(rng.choice([0.2, 1, 2, 8])),
         "--sens-a", str(rng.randint(2, 8)), "--sens-b", str(rng.randint(2, 8)),
         "--decal-a", str(rng.randint(-1250, 1250)), "--decal-b", str(rng.randint(-1250, 1250)),
         "--bdt", str(rng.randint(2, 9)), "--focus", str(rng.randint(-4, 4)), "--intensite", str(rng.randint(1, 10)),
         "--decal-h", str(rng.choice([0, 0, rng.randint(-1000, 1000)])), "--temps", str(round(rng.uniform(0, 100), 3)),
         "--rafraichissements", str(rng.randint(1, 12))]
    c += ["--ecran", rng.choice(["950x760", "640x480", "333x257"])] if rng.random() < 0.5 else ["--dimension", str(rng.randint(0, 3))]
    if rng.random() < 0.3: c += ["--continu-a", str(rng.choice([-2, 0.5, 3]))]
    if rng.random() < 0.2: c += ["--moins-yb", "--dephasage-b", str(rng.randint(0, 359))]
    configs.append(c)
formes = ["sinus", "carre", "triangle", "dynamo", "mono", "double", "aucune"]
modes = ["ya", "yb", "dual", "xy", "add"]
freqs = ["1", "7", "50", "100", "440", "1000", "3000", "5000", "12345", "50000", "200000"]
while len(configs) < 240:
    c = ["--wave-a", rng.choice(formes), "--wave-b", rng.choice(formes), "--mode", rng.choice(modes),
         "--freq-a", rng.choice(freqs), "--freq-b", rng.choice(freqs),
         "--amplitude-a", str(rng.choice([0.05, 0.5, 1, 3, 7.5, 15])),
         "--amplitude-b", str(rng.choice([0.05, 0.5, 1, 2, 9, 14])),
         "--sens-a", str(rng.randint(0, 11)), "--sens-b", str(rng.randint(0, 11)),
         "--decal-a", str(rng.randint(-1250, 1250)), "--decal-b", str(rng.randint(-1250, 1250)),
         "--bdt", str(rng.randint(0, 17)), "--focus", str(rng.randint(-4, 4)),
         "--intensite", str(rng.randint(1, 10)), "--decal-h", str(rng.randint(-1000, 1000)),
         "--niveau", str(rng.randint(-100, 100)), "--temps", str(round(rng.uniform(0, 500), 3)),
         "--rafraichissements", str(rng.randint(1, 6))]
    if rng.random() < 0.3: c += ["--ecran", "950x760"]
    else: c += ["--dimension", str(rng.randint(0, 3))]
    if rng.random() < 0.3: c += ["--continu-a", str(rng.choice([-2, 0.5, 3]))]
    if rng.random() < 0.2: c += ["--couplage-b", rng.choice(["ac", "dc", "gnd"])]
    if rng.random() < 0.2: c += ["--moins-yb", "--dephasage-b", str(rng.randint(0, 359))]
    if rng.random() < 0.2: c += ["--variable", str(rng.randint(40, 100))]
    if rng.random() < 0.15: c += ["--front", "descendant", "--source", "b"]
    if rng.random() < 0.1: c += ["--declenchement", "declenche"]
    configs.append(c)
echecs = 0
with open(os.path.join(dossier, "configs.txt"), "w") as f:
    for i, c in enumerate(configs):
        f.write(f"{i:03d} {' '.join(c)}\n")
        r = subprocess.run([binaire] + c + ["--sortie", os.path.join(dossier, f"{i:03d}.png")],
                           capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        if r.returncode != 0:
            echecs += 1
            print(i, r.stderr.strip()[:200])
print(len(configs), "configurations,", echecs, "failed")
