package com.quirel.story;

import com.quirel.Calls;

public class AppActivity {
    /** Without it, the two questions below throw. */
    public static AppActivity instance = new AppActivity();

    private boolean onWifi = false;
    private String packageName = "更新";

    public static Object getInstatnce() { return instance; }
    public static boolean isWifi() { return instance.onWifi; }
    public static String getApkFilePath() { return "/" + instance.packageName + ".apk"; }
    public static void install(String path) { Calls.note("install " + path); }

    public void wxLogin() { Calls.note("wxLogin"); }
    public void wxPayFun() { Calls.note("wxPayFun"); }
    public void wxPayFun(int kind, int fen, String uid) { Calls.note("wxPayFun " + kind + " " + fen + " " + uid); }
    public void aliPayFun(int kind, int fen, String uid) { Calls.note("aliPayFun " + kind + " " + fen + " " + uid); }
    public void shareMedia(String name, int kind, int scene, String title, String text) {
        Calls.note("shareMedia " + name + " " + kind + " " + scene + " " + title + " " + text);
    }
    public void loadInteractionAd() { Calls.note("loadInteractionAd"); }
    public void showMessageBox(String text, String title) { Calls.note("showMessageBox " + text + " " + title); }
    public void scanMediaFiles() { Calls.note("scanMediaFiles"); }
    public void chooseFile() { Calls.note("chooseFile"); }

    public static native void getChooseFilePath(String name, String path);
    public static native void getAudioFile(String path, int milliseconds);
    public static native void getVideoFile(String path, int milliseconds);
    public static native void getFileFinish();
}
