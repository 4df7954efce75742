#pragma once

namespace ulka {

// Plays the event sounds by number (0..8 recorded sounds, 9..13 beeps, 14..255 nothing).
class ServiceSon {
  public:
    virtual ~ServiceSon() = default;
    // Returns at once; the sound plays in the background and cuts any sound still playing.
    virtual void JoueSon(int numero) = 0;
};

} // namespace ulka
