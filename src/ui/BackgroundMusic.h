// The music under the screens: the hub's tune, and the tune that the user chose to play softly while a story is made,
// told or read. The editor, the players and the recorders share it here, so that none of them includes another.
#pragma once

class BackgroundMusic {
public:
    // Tune 1 is none: it silences the music. Nothing happens while the user has turned music off.
    static void playTune(int tuneId);
    // For a recorder's onEnter, and a player's silent page: the stored tune, softly. Nothing while the running scene
    // leaves, since the scene that comes next chooses its own music.
    static void playChosenTune();
    // For their onExit: the usual volume and, on the hub, the hub's tune.
    static void restore();
    static void playHubTune();

private:
    BackgroundMusic() = delete;
};
