// What the Java host calls before anything else.
#include <jni.h>

#include "app/StoryApp.h"
#include "engine/base/Log.h"

extern "C" JNIEXPORT void Java_com_quirel_story_AppActivity_nativeInit(JNIEnv*, jclass) {
    Log::info("main: nativeInit");
    // It lives for the rest of the process, and is found through Application::getInstance.
    if (!Application::getInstance()) new StoryApp;
}
