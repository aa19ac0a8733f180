// Where a server run stands and the steps between: every step from every
// state, and what each state says of the run.
#include "runtime/RunState.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using S = RunState;
using Step = RunStep;

// The sweep below covers only what stands in this list and in kAllSteps, so a state or step added
// to the enums must be added here too, or no test visits it.
constexpr S kAllStates[] = {S::Idle,
                            S::Starting,
                            S::Online,
                            S::StoppingBeforeOnline,
                            S::StoppingOnline,
                            S::RestartStopping,
                            S::RestartStopped,
                            S::RestartPending,
                            S::RestartStarting,
                            S::RestartOnline};
// With the ten states above, these eight steps make 80 pairs. The table below takes 26 of them,
// and the other 54 must be refused.
constexpr Step kAllSteps[] = {Step::Start,        Step::StartNotMade, Step::WentOnline, Step::StopAsked,
                              Step::RestartAsked, Step::Ended,        Step::EndDecided, Step::RestartOver};

// The steps taken; every other step leaves its state as it is.
const std::map<std::pair<S, Step>, S>& takenSteps()
{
    // Built once and handed out by reference, so the iterator from find() and the one from end()
    // in the sweep belong to the same map and may be compared. Give each pair one entry only: a
    // std::map built from a list keeps one of two equal keys without a word.
    static const std::map<std::pair<S, Step>, S> steps = {
        {{S::Idle, Step::Start}, S::Starting},
        {{S::Starting, Step::StartNotMade}, S::Idle},
        {{S::Starting, Step::WentOnline}, S::Online},
        {{S::Starting, Step::StopAsked}, S::StoppingBeforeOnline},
        {{S::Starting, Step::Ended}, S::Idle},
        {{S::Online, Step::StopAsked}, S::StoppingOnline},
        {{S::Online, Step::RestartAsked}, S::RestartStopping},
        {{S::Online, Step::Ended}, S::Idle},
        // A server that comes up while it is stopped is still stopped.
        {{S::StoppingBeforeOnline, Step::WentOnline}, S::StoppingOnline},
        {{S::StoppingBeforeOnline, Step::Ended}, S::Idle},
        {{S::StoppingOnline, Step::RestartAsked}, S::RestartStopping},
        {{S::StoppingOnline, Step::Ended}, S::Idle},
        // A restart waits for its old run's end, whether it stops or is killed.
        {{S::RestartStopping, Step::RestartAsked}, S::RestartStopping},
        {{S::RestartStopping, Step::Ended}, S::RestartStopped},
        {{S::RestartStopping, Step::RestartOver}, S::Online},
        {{S::RestartStopped, Step::EndDecided}, S::RestartPending},
        {{S::RestartStopped, Step::RestartOver}, S::Idle},
        {{S::RestartPending, Step::Start}, S::RestartStarting},
        {{S::RestartPending, Step::RestartOver}, S::Idle},
        {{S::RestartStarting, Step::StartNotMade}, S::RestartPending},
        {{S::RestartStarting, Step::WentOnline}, S::RestartOnline},
        {{S::RestartStarting, Step::Ended}, S::RestartPending},
        {{S::RestartStarting, Step::RestartOver}, S::Starting},
        {{S::RestartOnline, Step::RestartAsked}, S::RestartStopping},
        {{S::RestartOnline, Step::Ended}, S::RestartPending},
        {{S::RestartOnline, Step::RestartOver}, S::Online},
    };
    return steps;
}

// Walks the full product of states and steps, so a transition added to NextRunState without an
// entry in takenSteps() fails just as a missing one does.
TEST(RunStateTest, EveryStepFromEveryState)
{
    for (const S from : kAllStates) {
        for (const Step step : kAllSteps) {
            // Failures name the pair by number: the values of the two enums, which need not be the
            // positions in the lists above.
            SCOPED_TRACE(testing::Message() << "state " << int(from) << ", step " << int(step));
            const auto taken = takenSteps().find({from, step});
            const std::optional<S> next = NextRunState(from, step);
            if (taken == takenSteps().end()) {
                // A refused step must give no value at all. Giving back the same state would be a
                // step taken, as with RestartAsked in RestartStopping, which the table lists as
                // leading to itself.
                EXPECT_FALSE(next.has_value());
            } else {
                // Must be an ASSERT, since the next line dereferences the optional. It ends the
                // whole test at the first missing transition, so later pairs go unchecked until
                // that one is mended.
                ASSERT_TRUE(next.has_value());
                EXPECT_EQ(*next, taken->second);
            }
        }
    }
}

TEST(RunStateTest, WhatEachStateSaysOfTheRun)
{
    // The phase alone does not settle the two flags, which is why each has its own column.
    // Stopping covers a run that is online and one that is not, and Restarting covers
    // RestartStopped and RestartPending, where no run is active, as well as RestartOnline, where
    // one is active and online.
    struct Row {
        S state;
        RunPhase phase;
        RestartStage stage;
        bool active;
        bool online;
    };
    const Row rows[] = {
        {S::Idle, RunPhase::Idle, RestartStage::None, false, false},
        {S::Starting, RunPhase::Starting, RestartStage::None, true, false},
        {S::Online, RunPhase::Online, RestartStage::None, true, true},
        {S::StoppingBeforeOnline, RunPhase::Stopping, RestartStage::None, true, false},
        {S::StoppingOnline, RunPhase::Stopping, RestartStage::None, true, true},
        {S::RestartStopping, RunPhase::Restarting, RestartStage::WaitingForStop, true, true},
        {S::RestartStopped, RunPhase::Restarting, RestartStage::WaitingForStop, false, false},
        {S::RestartPending, RunPhase::Restarting, RestartStage::WaitingForOnline, false, false},
        {S::RestartStarting, RunPhase::Restarting, RestartStage::WaitingForOnline, true, false},
        {S::RestartOnline, RunPhase::Restarting, RestartStage::WaitingForOnline, true, true},
    };
    // Ten rows for ten states: a state added to kAllStates without a row here stops the test
    // before any row is checked.
    ASSERT_EQ(std::size(rows), std::size(kAllStates));
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.state));
        EXPECT_EQ(PhaseOf(r.state), r.phase);
        EXPECT_EQ(RestartStageOf(r.state), r.stage);
        EXPECT_EQ(IsActive(r.state), r.active);
        EXPECT_EQ(IsOnline(r.state), r.online);
    }
}

// The roads a run takes, step by step, as the phases the window sees (a step
// not taken leaves the phase as it is).
TEST(RunStateTest, TheRoadsOfARunShowTheirPhases)
{
    // The two lists run in parallel: phases[i] is the phase after steps[i]. The Idle each road
    // starts from is not listed.
    struct Road {
        const char* name;
        std::vector<Step> steps;
        std::vector<RunPhase> phases; // after each step
    };
    using P = RunPhase;
    // In the restart that comes back, the five Restarting entries are five different states, from
    // RestartStopping to RestartOnline, and only RestartOver leads out to Online. In the killed
    // one, StopAsked is refused by RestartStopping, so its entry repeats Restarting. In the last,
    // Ended takes RestartStarting back to RestartPending, and RestartOver then gives Idle.
    const Road roads[] = {
        {"start, online, stop",
         {Step::Start, Step::WentOnline, Step::StopAsked, Step::Ended},
         {P::Starting, P::Online, P::Stopping, P::Idle}},
        {"restart that comes back",
         {Step::Start, Step::WentOnline, Step::RestartAsked, Step::Ended, Step::EndDecided, Step::Start,
          Step::WentOnline, Step::RestartOver},
         {P::Starting, P::Online, P::Restarting, P::Restarting, P::Restarting, P::Restarting, P::Restarting,
          P::Online}},
        {"restart whose old run is killed",
         {Step::Start, Step::WentOnline, Step::RestartAsked, Step::StopAsked, Step::Ended, Step::EndDecided},
         {P::Starting, P::Online, P::Restarting, P::Restarting, P::Restarting, P::Restarting}},
        {"restart whose new run cannot start",
         {Step::Start, Step::WentOnline, Step::RestartAsked, Step::Ended, Step::EndDecided, Step::RestartOver},
         {P::Starting, P::Online, P::Restarting, P::Restarting, P::Restarting, P::Idle}},
        {"restart whose new run ends before it is up",
         {Step::Start, Step::WentOnline, Step::RestartAsked, Step::Ended, Step::EndDecided, Step::Start, Step::Ended,
          Step::RestartOver},
         {P::Starting, P::Online, P::Restarting, P::Restarting, P::Restarting, P::Restarting, P::Restarting, P::Idle}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        S state = S::Idle;
        std::vector<RunPhase> phases;
        for (const Step step : road.steps) {
            // A refused step has no value, so value_or keeps the state, and the phase is still
            // recorded to keep one entry per step.
            state = NextRunState(state, step).value_or(state);
            phases.push_back(PhaseOf(state));
        }
        // Comparing whole lists also catches a road whose steps and phases differ in number.
        EXPECT_EQ(phases, road.phases);
    }
}

} // namespace
