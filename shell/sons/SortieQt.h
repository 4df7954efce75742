#pragma once

#include "shell/sons/SortieAudio.h"

#include <QAudio>
#include <QBuffer>
#include <QObject>

#include <memory>

class QAudioSink;

namespace ulka {

// Plays on the default audio output through Qt Multimedia. Without an output, or when the
// output refuses the sound, nothing is heard and nothing is reported: a missing sound card
// must never disturb a lesson.
class SortieQt : public QObject, public SortieAudio {
    Q_OBJECT
  public:
    explicit SortieQt(QObject* parent = nullptr);
    ~SortieQt() override;

    void Arreter() override;
    void Jouer(const SonDecode& son) override;

    bool EnLecture() const;

  private:
    void EtatChange(QAudio::State etat);

    std::unique_ptr<QAudioSink> puits_;
    QByteArray donnees_;
    QBuffer tampon_;
};

} // namespace ulka
