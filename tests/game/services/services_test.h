// The real game on stand-ins that the test scripts, with a look at what they were asked.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "standins/service_journal.h"
#include "support/game_test.h"

class ServicesTest : public GameTest {
protected:
    // Merges the text into the services settings before the next boot, then runs `prepare`.
    void Boot(std::string services = {}, const std::function<void()>& prepare = {});
    void Launch(std::string services = {}, const std::function<void()>& prepare = {});

    // The events sent to one service since the boot, oldest first.
    static std::vector<ServiceCall> CallsTo(std::string_view service);
    static std::vector<std::string> EventsTo(std::string_view service);
    static bool WasCalled(std::string_view service, std::string_view event);
    // Whether the gameplay scene has opened.
    static bool IsPlaying();

    // How often each callback of a rewarded-video request ran.
    struct VideoRequest {
        int successes = 0;
        int closes = 0;
        bool operator==(const VideoRequest&) const = default;
        friend void PrintTo(const VideoRequest& request, std::ostream* out) {
            *out << request.successes << " paid, " << request.closes << " closed";
        }
    };
    // Publishes the request as a game button does; the record lives as long as the test.
    VideoRequest& RequestVideo(const std::string& placement = "CHEST");

private:
    std::vector<std::unique_ptr<VideoRequest>> requests;
};
