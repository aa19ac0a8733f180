#pragma once

namespace gui {
struct UnitEvent;
} // namespace gui

// The dashboard's tip, slogan and notice line, and the resource page's links,
// as the main window's notices page shows them (NoticesPage). Without a main
// window these do nothing.

// Shows one of the six tips, centred over its background.
void RotateTips();
// Shows one of the slogans.
void PickSlogan();
// Asks the notice service unless a reply is kept or a request is in flight,
// and shows a notice from what is known now; a reply that arrives later
// shows one again (ShowNoticeLine).
void FetchNoticeList();
// Shows one of the current notices, or the empty caption and its link, centred
// in the window.
void ShowNoticeLine();
// Points the resource page at the resource site; the page loads it when it is
// first shown.
void SetUpResourcePage();
// A page of the resource site that asks for a window of its own opens in the
// browser instead (web links only); the handler answers false, so the viewer
// itself opens nothing.
void OnResourceSquareEvent(gui::UnitEvent& event);
