#include "StressDriver.h"

#include "app/TForm1.h"
#include "platform/ManualClock.h"
#include "results/ResultsFolder.h"
#include "shell/trace/TraceDock.h"
#include "shell/trace/TraceViews.h"
#include "shell/window/LanguageSwitcher.h"
#include "shell/window/MainWindow.h"
#include "shell/window/ZoomSteps.h"
#include "texts/NumberText.h"

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// Seeded random sequences of everything a user can do, interleaved with
// virtual time, each on a fresh main window (menus, zoom, full screen,
// language) that the user closes at the end.
// After every event and every moment at which timers ticked, the rules of
// FormInvariants must hold.
//
// TRIDENI_STRESS_EVENTS sets the number of events over all shards (one
// million by default; the sanitizer build runs fewer). TRIDENI_STRESS_SEED
// replays the one sequence of that seed, as printed by a failure.

namespace {

constexpr int shardCount = 4;
constexpr std::int64_t defaultEventCount = 1'000'000;
// A replayed sequence runs until its user closes the window, or this long.
constexpr std::int64_t replayEventLimit = 10'000'000;

std::optional<std::int64_t> environmentNumber(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::strtoll(value, nullptr, 10);
}

// Where the stress run is, kept where a dying process can still print it:
// a crash names the sequence to replay like a failed check does.
struct CrashNote {
    static inline volatile bool active = false;
    static inline volatile std::uint32_t seed = 0;
    static inline volatile std::int64_t event = 0;

    static void print() {
        if (!active) {
            return;
        }
        char line[160];
        const int length =
            std::snprintf(line, sizeof line,
                          "\nStress run died in sequence seed %u at event %lld: replay with "
                          "TRIDENI_STRESS_SEED=%u\n",
                          static_cast<unsigned>(seed), static_cast<long long>(event),
                          static_cast<unsigned>(seed));
        if (length > 0 && write(STDERR_FILENO, line, static_cast<std::size_t>(length)) < 0) {
            return;
        }
    }

    static void onFatalSignal(int signal) {
        print();
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }

    static void install() {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(print);
#else
        for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            std::signal(signal, onFatalSignal);
        }
#endif
    }
};

struct SequenceOutcome {
    std::int64_t events = 0;
    std::int64_t checks = 0;
    int completedRuns = 0;
    int recordsKept = 0;
    bool failed = false;
};

std::uint32_t sequenceSeed(int shard, int sequence) {
    return 1'000'003u * static_cast<std::uint32_t>(shard + 1) +
           static_cast<std::uint32_t>(sequence);
}

// No text, zoom or view makes the window wider or taller than the screen.
// The window's inside is checked: its frame is the window manager's, and the
// test platform gives a window its frame back some time after full screen.
std::vector<std::string> windowWithinTheScreen(const MainWindow& window) {
    const QSize screen = window.screen()->size();
    const QSize inside = window.size();
    if (inside.width() > screen.width() || inside.height() > screen.height()) {
        return {"the window is wider or taller than the screen: " + std::to_string(inside.width()) +
                " x " + std::to_string(inside.height())};
    }
    return {};
}

// Settings of the stress run's own, so that nothing it zooms or chooses
// reaches the user's.
QSettings& stressSettings() {
    static QTemporaryDir folder;
    static QSettings settings(folder.filePath(QStringLiteral("stress.conf")), QSettings::IniFormat);
    return settings;
}

// One sequence: a fresh window on a fresh clock, events until the user
// closes the window or the budget is spent, then the window is closed. The
// program is Czech again afterwards.
SequenceOutcome runSequence(std::uint32_t seed, std::int64_t eventBudget) {
    SequenceOutcome outcome;
    ManualClock clock;
    stressSettings().clear();
    // The results are kept, as by default, but in a folder of the
    // sequence's own: a name typed into the pupil's dialog never reaches the
    // user's, and every record in it is this window's.
    const QTemporaryDir resultsFolder;
    ResultsFolder::setChosenFolder(stressSettings(), resultsFolder.path());
    LanguageSwitcher languages(stressSettings());
    auto window = std::make_unique<MainWindow>(clock, seed, stressSettings(), languages);
    TForm1* const form = &window->picture();
    StressEventSource user(seed);
    StressDriver driver(*window, languages, clock);
    FormInvariants invariants;
    invariants.watchTable(window->traceViews().dock());
    invariants.watchExercises(&window->buildYourself());
    invariants.watchModes(&window->modes());
    ResultsInvariants results(window->results(), resultsFolder.path());
    if (seed % 2 == 0) {
        window->show();
    }
    CrashNote::seed = seed;
    CrashNote::active = true;

    StressEvent event;
    const auto report = [&](const std::vector<std::string>& broken) {
        for (const std::string& rule : broken) {
            ADD_FAILURE() << rule << "\n  in sequence seed " << seed << " at event "
                          << outcome.events << " (" << event.describe()
                          << ")\n  replay with TRIDENI_STRESS_SEED=" << seed;
        }
        outcome.failed = outcome.failed || !broken.empty();
    };
    PracticeInvariants practiceInvariants;
    const auto checkAll = [&] {
        results.follow();
        report(invariants.check(*form));
        report(practiceInvariants.check(window->practiceControls(), *form));
        report(windowWithinTheScreen(*window));
    };

    bool closed = false;
    while (!closed && !outcome.failed && outcome.events < eventBudget) {
        event = user.next();
        CrashNote::event = outcome.events;
        closed = event.kind == StressEvent::Kind::Close;
        if (closed) {
            window->close();
        } else {
            driver.apply(event, checkAll);
        }
        // A pupil gives over to the next one: what the first did is kept.
        if (event.kind == StressEvent::Kind::Pupil) {
            report(results.checkFolder());
        }
        ++outcome.events;
    }
    if (!closed) {
        event = StressEvent{};
        event.kind = StressEvent::Kind::Close;
        window->close();
    }
    report(invariants.checkClosed(*form, clock));
    report(results.checkFolder());
    const int signaturePos = form->SignaturePos;
    clock.advance(60'000);
    if (form->SignaturePos != signaturePos) {
        report({"the signature ticker painted after the window closed"});
    }
    outcome.completedRuns = invariants.completedRuns();
    outcome.checks = invariants.checks();
    outcome.recordsKept = results.recordsKept();
    window.reset();
    languages.setLanguage(LanguageSwitcher::Language::Czech);
    CrashNote::active = false;
    return outcome;
}

class StressTest : public ::testing::TestWithParam<int> {
  protected:
    static void SetUpTestSuite() { CrashNote::install(); }
};

TEST_P(StressTest, EveryRuleHoldsAfterEveryEvent) {
    const int shard = GetParam();
    if (const auto replayed = environmentNumber("TRIDENI_STRESS_SEED")) {
        if (shard == 0) {
            runSequence(static_cast<std::uint32_t>(*replayed), replayEventLimit);
        }
        return;
    }
    const std::int64_t budget =
        environmentNumber("TRIDENI_STRESS_EVENTS").value_or(defaultEventCount) / shardCount;
    std::int64_t events = 0;
    int sequences = 0;
    std::int64_t checks = 0;
    int completedRuns = 0;
    int recordsKept = 0;
    while (events < budget) {
        const SequenceOutcome outcome =
            runSequence(sequenceSeed(shard, sequences), budget - events);
        events += outcome.events;
        checks += outcome.checks;
        completedRuns += outcome.completedRuns;
        recordsKept += outcome.recordsKept;
        ++sequences;
        if (outcome.failed) {
            return;
        }
    }
    RecordProperty("events", std::to_string(events));
    RecordProperty("windows", std::to_string(sequences));
    RecordProperty("checks", std::to_string(checks));
    RecordProperty("completedRuns", std::to_string(completedRuns));
    RecordProperty("recordsKept", std::to_string(recordsKept));
    // The pupils named finished activities with results on, and the records
    // of them were looked at.
    EXPECT_GT(recordsKept, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, StressTest, ::testing::Range(0, shardCount));

// A printed seed must replay the very same events, and the user must reach
// every control over its whole range.
TEST(StressEventSourceTest, ASeedReplaysTheSameEventsAndReachesEveryControl) {
    StressEventSource first(4242);
    StressEventSource second(4242);
    std::map<StressEvent::Kind, int> kinds;
    std::set<int> buttons;
    std::set<int> itemCounts;
    std::set<int> speeds;
    std::set<int> mouseButtons;
    std::set<int> numberChoices;
    std::set<int> zooms;
    std::set<int> languages;
    std::set<int> faults;
    std::set<int> faultAnswers;
    std::set<int> pupils;
    int refusedTexts = 0;
    int deepestPoint = 0;
    for (int k = 0; k < 200'000; ++k) {
        const StressEvent event = first.next();
        ASSERT_EQ(event.describe(), second.next().describe()) << "event " << k;
        ++kinds[event.kind];
        switch (event.kind) {
        case StressEvent::Kind::ClickButton:
            buttons.insert(event.value);
            break;
        case StressEvent::Kind::SetItemCount:
            itemCounts.insert(event.value);
            break;
        case StressEvent::Kind::SetSpeed:
            speeds.insert(event.value);
            break;
        case StressEvent::Kind::MouseDown:
            mouseButtons.insert(event.value);
            deepestPoint = std::max(deepestPoint, event.y);
            break;
        case StressEvent::Kind::Zoom:
            zooms.insert(event.value);
            break;
        case StressEvent::Kind::Language:
            languages.insert(event.value);
            break;
        case StressEvent::Kind::FindFault:
            faults.insert(event.value);
            break;
        case StressEvent::Kind::AnswerFault:
            faultAnswers.insert(event.value);
            break;
        case StressEvent::Kind::Pupil:
            pupils.insert(event.value);
            break;
        case StressEvent::Kind::ChooseNumbers:
            numberChoices.insert(event.value);
            refusedTexts +=
                event.value == 1 && !NumberText::read(QString::fromStdString(event.text)).ok();
            break;
        default:
            break;
        }
    }
    EXPECT_EQ(kinds.size(), 32u);
    EXPECT_EQ(pupils.size(), stressPupils.size() + 1);
    EXPECT_EQ(faults.size(), 8u);
    EXPECT_EQ(faultAnswers.size(), 19u);
    EXPECT_EQ(numberChoices, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(zooms.size(), ZoomSteps::percents.size());
    EXPECT_EQ(languages, (std::set<int>{0, 1}));
    EXPECT_GT(refusedTexts, 0);
    EXPECT_EQ(buttons, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(itemCounts.size(), 10u);
    EXPECT_EQ(*itemCounts.begin(), 1);
    EXPECT_EQ(speeds.size(), 21u);
    EXPECT_EQ(mouseButtons, (std::set<int>{1, 2, 3}));
    EXPECT_GT(deepestPoint, 560);
}

} // namespace
