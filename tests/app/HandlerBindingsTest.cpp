// Every handler the program installs is bound to a unit and an event of the
// main window's or the update window's definition, so none of them can
// silently never fire.
#include "support/MainWindowFixture.h"

#include "forms/WindowDefinitions.h"
#include "gui/EventRegistry.h"

using namespace Qt::StringLiterals;

namespace {

class HandlerBindingsTest : public MainWindowFixture {};

TEST_F(HandlerBindingsTest, EveryHandlerHasItsUnitAndEvent)
{
    writeConfig("[Window]\r\nFirsttime=false\r\n");
    gui::Form& f = start();
    gui::EventRegistry unbound;
    const gui::Form update(forms::updateWindowDefinition(), unbound);
    const auto bindings = app::registry().bindings();
    ASSERT_GT(bindings.size(), 60);
    for (const auto& [unit, number] : bindings) {
        const gui::Form& owner = f.unit(unit) ? f : update;
        const gui::Unit* u = owner.unit(unit);
        ASSERT_NE(u, nullptr) << unit.toStdString();
        const std::vector<int>& events = u->kind == gui::UnitKind::Window ? owner.definition().events : u->def->events;
        EXPECT_NE(std::find(events.begin(), events.end(), number), events.end())
            << unit.toStdString() << " has no event " << number;
    }
    EXPECT_TRUE(f.lookupFailures().isEmpty()) << f.lookupFailures().join(u", "_s).toStdString();
}

} // namespace
