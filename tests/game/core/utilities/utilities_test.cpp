/*
 * Tests small helpers one by one, mostly with tables of inputs and expected results: text
 * formatting, number generators read from data, the class of the device's screen and a state
 * machine. The tests are independent of each other, but the screen class is static state that is
 * set by adding a tracker.
 */
#include <cmath>

#include "engine/base/data.h"
#include "engine/platform/screen.h"
#include "game/core/utilities/device_screen_tracker.h"
#include "game/core/utilities/numbers_generator.h"
#include "game/core/utilities/state_machine.h"
#include "game/core/utilities/text_utilities.h"
#include "support/engine_test.h"

using namespace TextUtilities;

namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, MoneyIsShortened) {
    // Shortening starts at 10000. 12.25 is rounded to 12.3K, while 1234567 stays in thousands with
    // the rest cut off, 1234K. Billions have no letter of their own: 123456789012 becomes 123MK.
    const std::pair<int64_t, const char*> cases[] = {
        {-500, "-500"},   {9999, "9999"},     {10000, "10K"},      {12250, "12.3K"},    {99999, "100K"},
        {123456, "123K"}, {1234567, "1234K"}, {12345678, "12.3M"}, {100000000, "100M"}, {123456789012, "123MK"},
    };
    for (const auto& [money, text] : cases) EXPECT_EQ(GetMoneyShort(money), text);
    // With these limits passed in, 1500 is already shortened, though by default even 9999 is
    // written out.
    EXPECT_EQ(GetMoneyShort(1500, 100000, 1000), "1.5K");
}

TEST_F(UtilitiesTest, TimesAndNamesAreFormatted) {
    // The hour is dropped and the fraction cut: 307.9 s is 5 minutes and 7 seconds. In the same
    // way the formats below drop whole days, so 86400 s shows as zero and 26 hours as 02h.
    EXPECT_EQ(GetTimespanString(3600 + 307.9), "05:07");
    EXPECT_EQ(GetTimespanStringHMorMS(3599), "59m 59s");
    EXPECT_EQ(GetTimespanStringHMorMS(3605), "01h 00m");
    EXPECT_EQ(GetTimespanStringHMorMS(86400), "00m 00s");
    EXPECT_EQ(GetTimespanStringH(26 * 3600), "02h");
    EXPECT_EQ(GetDamage(12.46f), "12.5");
    EXPECT_EQ(RemoveSpecialCharacters("Axe_2.0 (née)!"), "Axe_2.0ne");
}

TEST_F(UtilitiesTest, ACountdownNeverShowsLessThanNothing) {
    // Halves round up, so 2.5 shows 3, and neither negative zero nor a small negative value may
    // show as "-0". NaN also shows as 0.
    const std::pair<double, const char*> cases[] = {
        {3.2, "3"},  {2.5, "3"},  {0.49, "0"}, {0.0, "0"},          {-0.0, "0"},
        {-0.3, "0"}, {-0.5, "0"}, {-2.7, "0"}, {std::nan(""), "0"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GetSecondsLeft(seconds), text) << seconds;
}

TEST_F(UtilitiesTest, GeneratorsGrowByLevelOrByStep) {
    const auto longs =
        DataFile("test", R"({"baseValue": 10, "step": 3, "factor": 2.5})").Root().As<LinearLongsGenerator>();
    // Levels count in whole steps of 3, rounded down, so 5 is one step and -1 is step -1. Halves
    // go to the even number: 10 + 2.5 = 12.5 gives 12, and 10 - 2.5 = 7.5 gives 8.
    for (const auto& [level, value] : {std::pair{0, 10}, {2, 10}, {3, 12}, {5, 12}, {6, 15}, {-1, 8}})
        EXPECT_EQ(longs.GetValue(level), value);
    // Without a step each level counts: 1 + 3 * 0.5 = 2.5. A step of 0 can't divide a level and is
    // refused on reading.
    EXPECT_EQ(DataFile("test", R"({"baseValue": 1, "factor": 0.5})").Root().As<LinearFloatsGenerator>().GetValue(3),
              2.5f);
    EXPECT_THROW(DataFile("test", R"({"step": 0})").Root().As<LinearLongsGenerator>(), DataError);
}

TEST_F(UtilitiesTest, ATabletIsSquaredAndAPhoneRegular) {
    using enum DeviceScreenTracker::DeviceScreenTypes;
    EXPECT_EQ(DeviceScreenTracker::DeviceScreenType(), Unidentified);
    for (const auto& [size, type] : {std::pair{IVec2(1536, 2048), Squared}, {IVec2(1080, 2340), Regular}}) {
        Screen::SetWindowSize(size);
        // Adding the tracker classifies the window at once, so the size has to be set before.
        // Width by height is 0.75 for the squared screen and about 0.46 for the regular one.
        GameObject::Create("Tracker").Add<DeviceScreenTracker>();
        EXPECT_EQ(DeviceScreenTracker::DeviceScreenType(), type);
    }
}

TEST_F(UtilitiesTest, AStateIsLeftBeforeTheNextIsEntered) {
    struct Noting : State<std::string*> {
        // The states write through this pointer, so the machine has to pass the context before it
        // calls Enter.
        void SetContext(std::string* context) override { notes = context; }
        void Enter() override { *notes += "enter "; }
        void Execute() override { *notes += "run "; }
        void ExecuteFixedUpdate() override {}
        void Exit() override { *notes += "exit "; }
        std::string* notes = nullptr;
    } first, second;
    std::string notes;
    StateMachine<Noting, std::string*> machine(&notes);
    // With no state yet this does nothing, which is why the notes begin with "enter" and not
    // "run".
    machine.Execute();
    machine.ChangeState(first);
    machine.ChangeState(second);
    machine.Execute();
    EXPECT_EQ(notes, "enter exit enter run ");
}

}  // namespace
