package com.quirel.story;

import com.quirel.Calls;
import com.quirel.Player;

public class VideoHelper extends Player {
    public static void setArea(float x, float y, float width, float height) {
        Calls.note("setArea " + x + " " + y + " " + width + " " + height);
    }

    public static native void loadVideoSuccess();
    public static native void loadVideoFail();
    public static native void nativeGetCurrentPos(int milliseconds);
}
