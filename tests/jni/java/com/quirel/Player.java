package com.quirel;

public class Player {
    public static void play(String source) { Calls.note("play " + source); }
    public static void pause() { Calls.note("pause"); }
    public static void resume() { Calls.note("resume"); }
    public static void stop() { Calls.note("stop"); }
    public static void seek(int milliseconds) { Calls.note("seek " + milliseconds); }
    public static void setVolume(float volume) { Calls.note("setVolume " + volume); }

    public static int getState() { return 3; }
    public static int getCurrentPosition() { return 1500; }
    public static int getDuration() { return 9000; }
}
