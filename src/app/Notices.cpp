#include "app/Notices.h"

#include "app/Launcher.h"
#include "app/WebServices.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/ShellOpen.h"
#include "gui/ShownText.h"
#include "gui/widgets/HtmlViewer.h"
#include "gui/widgets/Hyperlink.h"
#include "gui/widgets/PictureBox.h"
#include "web/AddressRules.h"
#include "web/NoticeList.h"
#include "web/ServiceAddresses.h"
#include "web/TipsAndSlogans.h"

#include <QLabel>
#include <QRandomGenerator>

using forms::kNoticeLine;
using forms::kResourceViewer;
using forms::kSloganLabel;
using forms::kTipBackground;
using forms::kTipLine;

void RotateTips()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    const Tip& tip = ChooseTip(*QRandomGenerator::global());
    gui::Hyperlink* line = (*f)[kTipLine];
    line->setCaption(tip.caption);
    line->setTarget(tip.link);
    line->setCursor(tip.cursor);
    const int width = TipLineWidth(line->fontMetrics(), tip.caption);
    line->setGeometry(TipLineLeft((*f)[kTipBackground]->width(), width), line->y(), width, line->height());
}

void PickSlogan()
{
    if (gui::Form* f = app::mainForm())
        gui::showFittedText((*f)[kSloganLabel], ChooseSlogan(*QRandomGenerator::global()));
}

void ShowNoticeLine()
{
    gui::Form* f = app::mainForm();
    WebServices* web = Web();
    if (!f || !web)
        return;
    const NoticeLine notice = ChooseNoticeLine(web->notices.notices(), *QRandomGenerator::global());
    gui::Hyperlink* line = (*f)[kNoticeLine];
    line->setCaption(notice.caption);
    line->setTarget(notice.link);
    const int width = line->fontMetrics().horizontalAdvance(notice.caption);
    line->setGeometry(NoticeLineLeft(f->definition().outerWidth, width), line->y(), width, line->height());
}

void FetchNoticeList()
{
    WebServices* web = Web();
    if (!web)
        return;
    web->notices.fetch();
    ShowNoticeLine();
}

void SetUpResourcePage()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    // Under the service base, as the other web services; a base that may not
    // be fetched from leaves the page nothing to load.
    const QUrl start = ResourceSiteAddress();
    (*f)[kResourceViewer]->setStartPage(IsTrustedServiceUrl(start) ? start : QUrl());
}

void OnResourceSquareEvent(gui::UnitEvent& event)
{
    if (IsWebLink(event.url))
        ShellOpen(event.url);
    // The viewer opens no window of its own.
    event.refuse = true;
}

void InstallNoticeHandlers(gui::EventRegistry& r)
{
    r.on(kResourceViewer, gui::ev::OpenPage, [](gui::UnitEvent& e) { OnResourceSquareEvent(e); });
}
