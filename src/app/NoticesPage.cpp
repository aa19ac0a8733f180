#include "app/NoticesPage.h"

#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/ShellOpen.h"
#include "gui/ShownText.h"
#include "gui/widgets/HtmlViewer.h"
#include "gui/widgets/Hyperlink.h"
#include "gui/widgets/PictureBox.h"
#include "web/AddressRules.h"
#include "web/NoticeFeed.h"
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

NoticesPage::NoticesPage(gui::EventRegistry& registry, NoticeFeed& notices) : notices_(notices)
{
    registry.on(kResourceViewer, gui::ev::OpenPage, [](gui::UnitEvent& e) { openResourceLink(e); });
}

void NoticesPage::attach(gui::Form& form)
{
    form_ = &form;
    connect(&notices_, &NoticeFeed::fetched, this, [this] { showNoticeLine(); });
}

void NoticesPage::rotateTips()
{
    if (!form_)
        return;
    const Tip& tip = ChooseTip(*QRandomGenerator::global());
    gui::Hyperlink* line = (*form_)[kTipLine];
    line->setCaption(tip.caption);
    line->setTarget(tip.link);
    line->setCursor(tip.cursor);
    const int width = TipLineWidth(line->fontMetrics(), tip.caption);
    line->setGeometry(TipLineLeft((*form_)[kTipBackground]->width(), width), line->y(), width, line->height());
}

void NoticesPage::pickSlogan()
{
    if (form_)
        gui::showFittedText((*form_)[kSloganLabel], ChooseSlogan(*QRandomGenerator::global()));
}

void NoticesPage::showNoticeLine()
{
    if (!form_)
        return;
    const NoticeLine notice = ChooseNoticeLine(notices_.notices(), *QRandomGenerator::global());
    gui::Hyperlink* line = (*form_)[kNoticeLine];
    line->setCaption(notice.caption);
    line->setTarget(notice.link);
    const int width = line->fontMetrics().horizontalAdvance(notice.caption);
    line->setGeometry(NoticeLineLeft(form_->definition().outerWidth, width), line->y(), width, line->height());
}

void NoticesPage::fetchNoticeList()
{
    notices_.fetch();
    showNoticeLine();
}

void NoticesPage::setUpResourcePage()
{
    if (!form_)
        return;
    // Under the service base, as the other web services; a base that may not
    // be fetched from leaves the page nothing to load.
    const QUrl start = ResourceSiteAddress();
    (*form_)[kResourceViewer]->setStartPage(IsTrustedServiceUrl(start) ? start : QUrl());
}

void NoticesPage::openResourceLink(gui::UnitEvent& event)
{
    if (IsWebLink(event.url))
        ShellOpen(event.url);
    // The viewer opens no window of its own.
    event.refuse = true;
}
