// Playing a story that no list shows.
#include "driver/Command.h"
#include "protocol/Request.h"
#include "protocol/wire/Json.h"
#include "screens/playback/PlayStory.h"
#include "storage/MySqlite.h"
#include "ui/Layers.h"

namespace {

UserInfo::StoryInfo fetchStory(Session& session, const std::string& storyId) {
    std::optional<std::string> answer;
    HttpClient::send({.url = Request::address(Service::Story),
                      .body = Form("getStoryById").add("storyId", storyId).body(),
                      .onResponse = [&](const auto& response) { answer = response.body; }});
    while (!answer) session.step();
    const auto story = Wire::parseRecord<UserInfo::StoryInfo>(*answer);
    if (!story) fail("the server has no story {}", storyId);
    return *story;
}

// open play STORY: the device's story of that id, or else the server's. A story of the world goes by its name.
void openPlay(Call& call) {
    const std::string storyId = fmt::format("{:0<32}", call.text());
    auto story = MySqlite::user()->getStoryInfo(storyId);
    if (story.storyId.empty()) story = fetchStory(call.session, storyId);
    showLayer(PlayStory::create(story));
}

const Screens kScreens{{"play", openPlay}};

}  // namespace
