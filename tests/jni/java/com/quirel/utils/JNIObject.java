package com.quirel.utils;

public class JNIObject {
    public native void modDiamod(int count, int money);
    public native void payFailCallBack();
    public native void optFailCallBack(int kind);
    public native void wxCallBack(String uid, String name, String headUrl);
    public native void wxFailBack();
    public native void shareReward();
}
