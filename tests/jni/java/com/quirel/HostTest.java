package com.quirel;

import com.quirel.services.PlayingMusicServices;
import com.quirel.story.AppActivity;
import com.quirel.story.ImagePicker;
import com.quirel.story.VideoHelper;
import com.quirel.utils.JNIObject;

/** Every call and every callback crosses with its arguments. */
public final class HostTest {
    private static native void listen();
    private static native void callActivity();
    private static native void callHelpers();
    private static native void callWhatIsMissing();

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        callsReachJava();
        callsThatCannotBeMadeAreSkipped();
        callbacksReachTheLibrary();
    }

    private static void callsReachJava() {
        callActivity();
        Calls.expect("wxLogin", "wxPayFun 3 600 u1", "aliPayFun 9 800 u2", "wxPayFun", "shareMedia 7_1 1 2 小猫🐱 brief",
                "loadInteractionAd", "showMessageBox text title", "scanMediaFiles", "chooseFile", "install /更新.apk",
                "isWifi false");
        callHelpers();
        Calls.expect("startRecordVoice /record/ page", "stopRecordVoice", "openPhoto", "openCamera", "startFixedTime 600",
                "cancelFixedTime", "play /a.mp3", "pause", "resume", "seek 1500", "setVolume 0.5", "stop",
                "answers true 1500 9000", "setArea 10.0 20.0 300.0 200.0", "play /a.mp3", "pause", "resume", "seek 1500",
                "setVolume 0.5", "stop", "answers true 1500 9000");
    }

    private static void callsThatCannotBeMadeAreSkipped() {
        callWhatIsMissing();
        Calls.expect("answered false");
        AppActivity.instance = null;
        callActivity();
        Calls.expect("install ", "isWifi true");
    }

    private static void callbacksReachTheLibrary() {
        listen();
        JNIObject results = new JNIObject();
        results.modDiamod(20, 1800);
        results.payFailCallBack();
        results.optFailCallBack(1);
        results.wxCallBack("u1", "兔子🐰", null);
        results.wxFailBack();
        results.shareReward();
        Calls.expect("modDiamod 20 1800", "payFailCallBack", "optFailCallBack 1", "wxCallBack u1 兔子🐰 ", "wxFailBack",
                "shareReward");

        AppActivity.getChooseFilePath("a.mp3", "/a.mp3");
        AppActivity.getAudioFile("/b.mp3", 1);
        AppActivity.getVideoFile("/c.mp4", 2);
        AppActivity.getFileFinish();
        ImagePicker.onImageSaved("/d.png");
        Calls.expect("getChooseFilePath a.mp3 /a.mp3", "getAudioFile /b.mp3 1", "getVideoFile /c.mp4 2", "getFileFinish",
                "onImageSaved /d.png");

        PlayingMusicServices.loadMusicSuccess();
        PlayingMusicServices.loadMusicFail();
        PlayingMusicServices.playStoryPrevious();
        PlayingMusicServices.playStoryNext();
        VideoHelper.loadVideoSuccess();
        VideoHelper.loadVideoFail();
        VideoHelper.nativeGetCurrentPos(2500);
        Calls.expect("loadMusicSuccess", "loadMusicFail", "playStoryPrevious", "playStoryNext", "loadVideoSuccess",
                "loadVideoFail", "nativeGetCurrentPos 2500");
    }
}
