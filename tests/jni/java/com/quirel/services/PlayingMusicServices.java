package com.quirel.services;

import com.quirel.Calls;
import com.quirel.Player;

public class PlayingMusicServices extends Player {
    public static void startFixedTime(int seconds) { Calls.note("startFixedTime " + seconds); }
    public static void cancelFixedTime() { Calls.note("cancelFixedTime"); }

    public static native void loadMusicSuccess();
    public static native void loadMusicFail();
    public static native void playStoryPrevious();
    public static native void playStoryNext();
}
