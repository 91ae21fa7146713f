#include "services_test.h"

#include "game/core/app.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "standins/standins.h"

void ServicesTest::Launch(std::string services, const std::function<void()>& prepare) {
    GameTest::Launch([services, prepare] {
        // The text is merged before prepare runs, so prepare has the last word; an empty text
        // leaves the settings alone.
        if (!services.empty()) StandIns::Get().Merge(services);
        if (prepare) prepare();
    });
}

void ServicesTest::Boot(std::string services, const std::function<void()>& prepare) {
    Launch(std::move(services), prepare);
    // An ASSERT would only leave this function, while an exception ends the whole test.
    if (!RunUntil(IsPlaying)) throw ScriptFailure("The gameplay scene did not open");
}

std::vector<ServiceCall> ServicesTest::CallsTo(std::string_view service) {
    std::vector<ServiceCall> calls;
    for (const ServiceCall& call : StandIns::Get().Journal().Recent())
        if (call.service == service) calls.push_back(call);
    return calls;
}

std::vector<std::string> ServicesTest::EventsTo(std::string_view service) {
    std::vector<std::string> events;
    for (const ServiceCall& call : CallsTo(service)) events.push_back(call.event);
    return events;
}

bool ServicesTest::WasCalled(std::string_view service, std::string_view event) {
    return std::ranges::count(EventsTo(service), event) > 0;
}

bool ServicesTest::IsPlaying() { return Scenes::Current().index == App::kGameplayScene; }

ServicesTest::VideoRequest& ServicesTest::RequestVideo(const std::string& placement) {
    // The callbacks keep this reference after the function returns. Each record has its own
    // allocation, so it stays in place when the vector grows.
    VideoRequest& request = *requests.emplace_back(std::make_unique<VideoRequest>());
    GameLevel::Publish(GameMessages::RequestRv{.SuccessCallback = [&request] { ++request.successes; },
                                               .ClosedCallback = [&request] { ++request.closes; },
                                               .Placement = placement});
    return request;
}
