// The device's preferences. They outlast a change of account, and UserInfo serves them under the same names.
#pragma once

#include <string>

// Every setter writes the store to its file at once. Volumes run from 0 to 1 and dates are compact, as in 20181124.
class Settings {
public:
    static bool isPlayBgMusic();
    static void setPlayBgMusic(bool value);
    static float getBgMusicVolume();
    static void setBgMusicVolume(float value);
    static bool isPlayEffectMusic();
    static void setPlayEffectMusic(bool value);
    static float getEffectMusicVolume();
    static void setEffectMusicVolume(float value);
    static bool isPlaySpeech();
    static void setPlaySpeech(bool value);
    static float getSpeechVolume();
    static void setSpeechVolume(float value);
    static bool isShowResultTip();
    static void setIsShowResultTip(bool value);
    static bool isShowCreateStoryTip();
    static void setIsShowCreateStoryTip(bool value);
    static bool isReadHelp();
    static void setReadHelp(bool value);
    // 1 is no tune; 2 to 6 are the five tunes of AppConstants::kGameMusic.
    static int getChooseMusicBgIdFromXml();
    static void setChooseMusicBgIdToXml(int value);
    static bool isVisitorComment();
    static void setVisitorComment(bool value);
    static bool isWeixinComment();
    static void setWeixinComment(bool value);
    static bool isShared();
    static void setShared(bool value);
    static std::string getPlayDate();
    static void setPlayDate(const std::string& value);
    static std::string getWXShareDate();
    static void setWXShareDate(const std::string& value);
    static std::string getVistShareDate();
    static void setVistShareDate(const std::string& value);
    static int getSendNum();
    static void setSendNum(int value);
    static bool isFristEnter();
    static void setFristEnter(bool value);
    static std::string getUserInfoVersion();
    // A paid invitation of a teacher, in its wire form, until the server has confirmed it; empty when there is none.
    static std::string getUnsentInvitation();
    static void setUnsentInvitation(const std::string& value);
};
