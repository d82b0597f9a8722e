package com.quirel.story;

import com.quirel.Calls;

public class ImagePicker {
    public static void openPhoto() { Calls.note("openPhoto"); }
    public static void openCamera() { Calls.note("openCamera"); }

    public static native void onImageSaved(String path);
}
