/*
 * Plays a decoded sound on the default audio output through Qt Multimedia. Jouer stops any current
 * sound, picks a format the device accepts, converts the samples into it and streams them from an
 * in-memory buffer into a new QAudioSink. Arreter stops that sink and closes the buffer. The sink,
 * the converted bytes and the buffer are members, so they outlive Jouer while the sound plays in
 * the background.
 */
#include "shell/sons/SortieQt.h"

#include "shell/sons/ConversionAudio.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace ulka {

namespace {

// Maps the program's sample formats to Qt's; a value outside the four enumerators falls through to
// Unknown.
QAudioFormat::SampleFormat VersQt(FormatEchantillon f) {
    switch (f) {
    case FormatEchantillon::UInt8:
        return QAudioFormat::UInt8;
    case FormatEchantillon::Int16:
        return QAudioFormat::Int16;
    case FormatEchantillon::Int32:
        return QAudioFormat::Int32;
    case FormatEchantillon::Float:
        return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

// Reverse mapping; for any other Qt format it returns false and leaves sortie untouched.
bool DepuisQt(QAudioFormat::SampleFormat f, FormatEchantillon& sortie) {
    switch (f) {
    case QAudioFormat::UInt8:
        sortie = FormatEchantillon::UInt8;
        return true;
    case QAudioFormat::Int16:
        sortie = FormatEchantillon::Int16;
        return true;
    case QAudioFormat::Int32:
        sortie = FormatEchantillon::Int32;
        return true;
    case QAudioFormat::Float:
        sortie = FormatEchantillon::Float;
        return true;
    default:
        return false;
    }
}

QAudioFormat EnQt(const FormatSortie& f) {
    QAudioFormat format;
    format.setSampleRate(f.frequence);
    format.setChannelCount(f.canaux);
    format.setSampleFormat(VersQt(f.echantillon));
    return format;
}

// The sound's own format when the device takes it, else 16 bits at the same rate, else
// whatever the device prefers.
bool ChoisirFormat(const QAudioDevice& peripherique, const SonDecode& son, FormatSortie& choix) {
    // Mono, in the file's sample width: 8-bit WAV samples are unsigned, and any other width is
    // tried as 16-bit.
    const FormatSortie natif{son.frequence, 1,
                             son.bits == 8 ? FormatEchantillon::UInt8 : FormatEchantillon::Int16};
    if (peripherique.isFormatSupported(EnQt(natif))) {
        choix = natif;
        return true;
    }
    const FormatSortie seize{son.frequence, 1, FormatEchantillon::Int16};
    if (peripherique.isFormatSupported(EnQt(seize))) {
        choix = seize;
        return true;
    }
    const QAudioFormat prefere = peripherique.preferredFormat();
    // In this last case the chosen rate and channel count are the device's, not the sound's.
    if (!prefere.isValid() || !DepuisQt(prefere.sampleFormat(), choix.echantillon)) return false;
    choix.frequence = prefere.sampleRate();
    choix.canaux = prefere.channelCount();
    return true;
}

} // namespace

SortieQt::SortieQt(QObject* parent) : QObject(parent) {}

SortieQt::~SortieQt() {
    Arreter();
}

void SortieQt::Arreter() {
    if (puits_) {
        // Disconnecting first keeps the state change raised by stop() from reaching EtatChange
        // during teardown.
        puits_->disconnect(this);
        puits_->stop();
        puits_.reset();
    }
    tampon_.close();
}

void SortieQt::Jouer(const SonDecode& son) {
    Arreter();
    const QAudioDevice peripherique = QMediaDevices::defaultAudioOutput();
    if (peripherique.isNull()) return;
    FormatSortie format;
    if (!ChoisirFormat(peripherique, son, format)) return;
    donnees_ = ConvertirSon(son, format);
    // An empty conversion means there is nothing to play, and no sink is created.
    if (donnees_.isEmpty()) return;
    tampon_.setData(donnees_);
    if (!tampon_.open(QIODevice::ReadOnly)) return;
    puits_ = std::make_unique<QAudioSink>(peripherique, EnQt(format));
    connect(puits_.get(), &QAudioSink::stateChanged, this, &SortieQt::EtatChange);
    puits_->start(&tampon_);
    // start() can fail at once, for example when the device cannot be opened; the sink is then
    // dropped.
    if (puits_->error() != QAudio::NoError) Arreter();
}

bool SortieQt::EnLecture() const {
    // Only the active state counts: no sink, or a sink that is idle or stopped, reads as not
    // playing.
    return puits_ && puits_->state() == QAudio::ActiveState;
}

void SortieQt::EtatChange(QAudio::State etat) {
    // Idle only means the whole buffer has been handed to the sound server, which still has
    // it to play: stopping here would cut the end of the sound. Only a real failure stops it.
    Q_UNUSED(etat);
    if (!puits_) return;
    const QAudio::Error erreur = puits_->error();
    if (erreur == QAudio::OpenError || erreur == QAudio::IOError || erreur == QAudio::FatalError)
        puits_->stop();
}

} // namespace ulka
