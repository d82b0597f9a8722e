package com.quirel.record;

import com.quirel.Calls;

public class MP3Recorder {
    public static void startRecordVoice(String folder, String name) {
        Calls.note("startRecordVoice " + folder + " " + name);
    }
    public static void stopRecordVoice(int unused) { Calls.note("stopRecordVoice"); }
}
