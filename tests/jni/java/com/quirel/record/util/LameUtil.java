package com.quirel.record.util;

public class LameUtil {
    public static native void init(int inSampleRate, int channels, int outSampleRate, int bitrate, int quality);
    public static native int encode(short[] left, short[] right, int samples, byte[] mp3);
    public static native int flush(byte[] mp3);
    public static native void close();
}
