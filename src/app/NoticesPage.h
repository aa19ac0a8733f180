#pragma once

#include <QObject>

class NoticeFeed;

namespace gui {
class EventRegistry;
class Form;
struct UnitEvent;
} // namespace gui

// The dashboard's tip, slogan and notice line, and the resource page's links.
// The notice line shows the notice feed: one of its current notices, picked
// afresh on every visit and whenever a reply arrives.
class NoticesPage : public QObject {
public:
    NoticesPage(gui::EventRegistry& registry, NoticeFeed& notices);

    // Shows the feed's replies on this window from now on.
    void attach(gui::Form& form);

    // Shows one of the six tips, centred over its background.
    void rotateTips();
    // Shows one of the slogans.
    void pickSlogan();
    // Asks the notice service unless a reply is kept or a request is in
    // flight, and shows a notice from what is known now.
    void fetchNoticeList();
    // Shows one of the current notices, or the empty caption and its link,
    // centred in the window.
    void showNoticeLine();
    // Points the resource page at the resource site; the page loads it when
    // it is first shown.
    void setUpResourcePage();

    // A page of the resource site that asks for a window of its own opens in
    // the browser instead (web links only); the viewer itself opens nothing.
    static void openResourceLink(gui::UnitEvent& event);

private:
    NoticeFeed& notices_;
    gui::Form* form_ = nullptr;
};
