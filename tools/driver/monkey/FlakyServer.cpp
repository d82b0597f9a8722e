/*
 * Makes the local server misbehave at random, from a seed, while a session runs. Each call passes
 * through intercept on the server's side, which may refuse it, spoil its reply or hold it back. A
 * held call waits until countDown, run after each step, reaches zero; meanwhile the session is
 * told not to wait for replies. The mutex guards the state that both sides share.
 */
#include "driver/monkey/FlakyServer.h"

#include "server/StoryServer.h"

namespace {

using Server::Reply;

// None has to stay last, since every higher draw is cut down to it.
enum class Trouble { Refuse, Crash, BreakOff, CutShort, Scramble, WrongShape, Delay, None };

// Each kind of trouble strikes one call in this many.
constexpr unsigned kOdds = 70;
constexpr unsigned kLongestDelaySteps = 300;

}  // namespace

FlakyServer::FlakyServer(Session& session, unsigned seed) : session_(session), random_(seed) {
    session_.server().setInterceptor([this](const Server::Call&, const auto& answer) { return intercept(answer); });
    session_.onStepped = [this](double) { countDown(); };
    session_.isServerStalling = [this] {
        const std::scoped_lock lock(mutex_);
        return stepsToStall_ > 0;
    };
}

FlakyServer::~FlakyServer() {
    // Held calls are let go and given a step to arrive before the hooks, which point to this
    // object, are taken out.
    setBehaving(true);
    session_.step();
    session_.server().setInterceptor(nullptr);
    session_.onStepped = nullptr;
    session_.isServerStalling = nullptr;
}

void FlakyServer::setBehaving(bool behaves) {
    const std::scoped_lock lock(mutex_);
    behaves_ = behaves;
    stepsToStall_ = 0;
    released_.notify_all();
}

int FlakyServer::troubleCount() {
    const std::scoped_lock lock(mutex_);
    return troubleCount_;
}

void FlakyServer::countDown() {
    const std::scoped_lock lock(mutex_);
    if (stepsToStall_ > 0 && --stepsToStall_ == 0) released_.notify_all();
}

Reply FlakyServer::intercept(const std::function<Reply()>& answer) {
    std::unique_lock lock(mutex_);
    // Of the draws 0 to 69, 0 to 6 pick a trouble and the other 63 become None.
    const auto trouble = behaves_ ? Trouble::None : std::min(static_cast<Trouble>(random_() % kOdds), Trouble::None);
    troubleCount_ += trouble != Trouble::None;
    if (trouble == Trouble::Refuse) return Reply::refusal();
    if (trouble == Trouble::Crash) return Reply::error(Reply::kServerError);
    if (trouble == Trouble::Delay) {
        // Between 1 and 300 steps. The counter is shared, so a second delayed call sets it anew
        // for both.
        stepsToStall_ = 1 + static_cast<int>(random_() % kLongestDelaySteps);
        released_.wait(lock, [this] { return stepsToStall_ == 0; });
    }

    // Still under the lock, so calls are answered one at a time.
    Reply reply = answer().finished();
    std::string& body = reply.body;
    reply.breaksOff = trouble == Trouble::BreakOff;
    if (trouble == Trouble::WrongShape) body = body.starts_with('[') ? R"({"uid":7})" : R"([{"uid":7},null,"x"])";
    // Keeps anything from no bytes to the whole body.
    if (trouble == Trouble::CutShort) body.resize(random_() % (body.size() + 1));
    if (trouble == Trouble::Scramble)
        for (std::size_t at = 0; at < body.size(); at += 1 + random_() % (body.size() / 2 + 1))
            body[at] = static_cast<char>(random_());
    return reply;
}
