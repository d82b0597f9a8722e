// The table through which the hosts reach the functions of HostCallbacks.h. An entry that is not set does nothing, so
// a host can run, and be tested, without the screens.
#pragma once

#include <functional>

#include "host/HostCallbacks.h"

struct HostListener {
    template <class... Arguments>
    struct Entry : std::function<void(Arguments...)> {
        using Function = std::function<void(Arguments...)>;
        using Function::operator=;

        Entry() : Function([](Arguments...) {}) {}
    };
    using String = const std::string&;

    static HostListener& get() {
        static HostListener listener;
        return listener;
    }

    Entry<int, int> modDiamod;
    Entry<> payFailCallBack;
    Entry<HostCallbacks::Operation> optFailCallBack;
    Entry<String, String, String> wxCallBack;
    Entry<> wxFailBack;
    Entry<> shareReward;
    Entry<String, String> getChooseFilePath;
    Entry<String, int> getAudioFile;
    Entry<String, int> getVideoFile;
    Entry<> getFileFinish;
    Entry<String> onImageSaved;
    Entry<> loadMusicSuccess;
    Entry<> loadMusicFail;
    Entry<> playStoryPrevious;
    Entry<> playStoryNext;
    Entry<> loadVideoSuccess;
    Entry<> loadVideoFail;
    Entry<int> nativeGetCurrentPos;
};
