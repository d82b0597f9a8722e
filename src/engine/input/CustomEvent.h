// Named events that carry a text, for senders that don't know their receivers.
#pragma once

#include <functional>
#include <string>

class CustomEvent {
public:
    using Handler = std::function<void(const std::string& data)>;

    // Listens for as long as the object lives.
    CustomEvent(std::string name, Handler handler);
    ~CustomEvent();
    CustomEvent(const CustomEvent&) = delete;
    CustomEvent& operator=(const CustomEvent&) = delete;

    static void dispatch(const std::string& name, const std::string& data);

private:
    std::string name_;
    Handler handler_;
};
