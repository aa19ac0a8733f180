// Every handler the program installs is bound to a unit and an event the
// window definition has, so none of them can silently never fire.
#include "support/MainWindowFixture.h"

#include "gui/EventRegistry.h"

using namespace Qt::StringLiterals;

namespace {

class HandlerBindingsTest : public MainWindowFixture {};

TEST_F(HandlerBindingsTest, EveryHandlerHasItsUnitAndEvent)
{
    writeConfig("[Window]\r\nFirsttime=false\r\n");
    gui::Form& f = start();
    const auto bindings = app::registry().bindings();
    ASSERT_GT(bindings.size(), 60);
    for (const auto& [unit, number] : bindings) {
        const gui::Unit* u = f.unit(unit);
        ASSERT_NE(u, nullptr) << unit.toStdString();
        const std::vector<int>& events = u->kind == gui::UnitKind::Window ? f.definition().events : u->def->events;
        EXPECT_NE(std::find(events.begin(), events.end(), number), events.end())
            << unit.toStdString() << " has no event " << number;
    }
    EXPECT_TRUE(f.lookupFailures().isEmpty()) << f.lookupFailures().join(u", "_s).toStdString();
}

} // namespace
