// Makes the disk misbehave. This program has its own write, fsync, rename and the like, which the database's library
// calls too; they do what the system's do until a WriteFault lives on the calling thread.
#pragma once

#include <functional>

class WriteFault {
public:
    enum class Kind {
        FailOnce,
        // That write and all after it, as on a disk that has gone.
        FailFromThenOn,
        KillBefore,
        // Half of the bytes are written; a call that has none is carried out.
        KillMidway,
    };

    // Strikes at the `number`th call that changes the disk, counted from 1. A process that is to be killed first does
    // `beforeKill`, such as letting the requests that it has made reach the server, as they may have.
    WriteFault(Kind kind, int number, std::function<void()> beforeKill = {});
    ~WriteFault();
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;

    int calls() const { return calls_; }
    bool hasStruck() const { return calls_ >= number_; }

    // For the stand-ins. `call` is told whether to write only half.
    template <class Call>
    static auto pass(Call call) -> decltype(call(false));

private:
    Kind kind_;
    int number_;
    std::function<void()> beforeKill_;
    int calls_ = 0;
};
