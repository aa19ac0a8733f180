#include "gui/Form.h"

#include "gui/Colour.h"
#include "gui/Fonts.h"
#include "gui/KeyCodes.h"
#include "gui/Pictures.h"
#include "gui/ShownText.h"
#include "gui/widgets/FileDialogUnit.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/HtmlViewer.h"
#include "gui/widgets/Hyperlink.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/LogView.h"
#include "gui/widgets/PictureBox.h"
#include "gui/widgets/PictureButton.h"
#include "gui/widgets/PressableLabel.h"
#include "gui/widgets/StatusBar.h"
#include "gui/widgets/TabControl.h"
#include "gui/widgets/Timer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace gui {

namespace {
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

bool hasEvent(const UnitDef& def, int number)
{
    return std::find(def.events.begin(), def.events.end(), number) != def.events.end();
}

// A handler listens to the unit's left mouse button.
bool listensToLeftButton(const UnitDef& def)
{
    return hasEvent(def, ev::LeftDown) || hasEvent(def, ev::LeftUp);
}

bool hasCommonEvent(const UnitDef& def)
{
    return std::any_of(def.events.begin(), def.events.end(), [](int n) { return n < 0; });
}

// A label that a click acts on offers a screen reader the press a button has.
QLabel* newLabel(const UnitDef& d, QWidget* parent)
{
    if (listensToLeftButton(d))
        return new PressableLabel(parent);
    return new QLabel(parent);
}

// Captions use Windows line ends; labels draw "\n".
QString displayText(const char* caption)
{
    QString t = u8(caption);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

Qt::Alignment labelAlignment(unsigned flags)
{
    Qt::Alignment a = Qt::AlignVCenter;
    if (flags & AlignCentre)
        a |= Qt::AlignHCenter;
    else if (flags & AlignRight)
        a |= Qt::AlignRight;
    else
        a |= Qt::AlignLeft;
    return a;
}

// One maker per kind of widget unit: the widget with the definition's
// contents; placing, fonts, colours and state are common to all of them.
using WidgetMaker = QWidget* (*)(const UnitDef& d, QWidget* parent);

QWidget* makeEditBox(const UnitDef& d, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    showFromStart(e, u8(d.caption));
    if (d.flags & Password)
        e->setEchoMode(QLineEdit::Password);
    e->setReadOnly(d.flags & ReadOnly);
    // Typing, pasting and dropping alike: what is not all digits is refused.
    if (d.flags & DigitsOnly)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QWidget* makePictureBox(const UnitDef& d, QWidget* parent)
{
    auto* p = new PictureBox(parent);
    p->setPicture(loadPicture(u8(d.picture)));
    return p;
}

QWidget* makeGroupBox(const UnitDef& d, QWidget* parent)
{
    return new QGroupBox(u8(d.caption), parent);
}

QWidget* makeLabel(const UnitDef& d, QWidget* parent)
{
    QLabel* l = newLabel(d, parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(displayText(d.caption));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QWidget* makeTransparentLabel(const UnitDef& d, QWidget* parent)
{
    QLabel* l = newLabel(d, parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(displayText(d.caption));
    l->setAlignment(labelAlignment(d.flags) | ((d.flags & WordWrap) ? Qt::AlignTop : Qt::Alignment()));
    if (d.flags & WordWrap) {
        l->setWordWrap(true);
        l->setAlignment((labelAlignment(d.flags) & ~Qt::AlignVCenter) | Qt::AlignTop);
    }
    return l;
}

QWidget* makeButton(const UnitDef& d, QWidget* parent)
{
    return new QPushButton(u8(d.caption), parent);
}

QWidget* makePictureButton(const UnitDef& d, QWidget* parent)
{
    auto* b = new PictureButton(parent);
    b->setPictures(loadPicture(u8(d.picture)), loadPicture(u8(d.pictureHot)), loadPicture(u8(d.picturePressed)));
    return b;
}

QWidget* makeCheckBox(const UnitDef& d, QWidget* parent)
{
    auto* c = new CheckBox(u8(d.caption), parent);
    c->setChecked(d.checked);
    return c;
}

QWidget* makeRadioButton(const UnitDef& d, QWidget* parent)
{
    auto* r = new RadioButton(u8(d.caption), parent);
    // Radio buttons group by their parent, as the desktop groups them.
    r->setAutoExclusive(true);
    r->setChecked(d.checked);
    return r;
}

QWidget* makeComboBox(const UnitDef& d, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(d.flags & Editable);
    for (const char* item : d.items)
        c->addItem(u8(item));
    c->setCurrentIndex(d.selected < c->count() ? d.selected : -1);
    if (c->isEditable() && d.selected < 0)
        c->setEditText(u8(d.caption));
    c->setMaxVisibleItems(20);
    return c;
}

QWidget* makeProgressBar(const UnitDef&, QWidget* parent)
{
    auto* p = new QProgressBar(parent);
    p->setRange(0, 100);
    p->setValue(0);
    p->setTextVisible(false);
    return p;
}

QWidget* makeTabControl(const UnitDef& d, QWidget* parent)
{
    auto* t = new TabControl(parent);
    for (const char* page : d.items)
        t->addPage(u8(page));
    t->setTabsHidden(d.flags & TabsHidden);
    return t;
}

QWidget* makeHyperlink(const UnitDef& d, QWidget* parent)
{
    auto* l = new Hyperlink(parent);
    // The caption is fitted to the link's own width.
    l->resize(d.w, d.h);
    l->setCaption(u8(d.caption));
    l->setTarget(u8(d.target));
    l->setAlignment(labelAlignment(d.flags));
    return l;
}

QWidget* makeTreeView(const UnitDef& d, QWidget* parent)
{
    auto* l = new ListView(true, parent);
    l->setExpandButtons(d.flags & TreeButtons);
    return l;
}

QWidget* makeListView(const UnitDef& d, QWidget* parent)
{
    auto* l = new ListView(false, parent);
    QStringList titles;
    for (const ColumnDef& c : d.columns)
        titles << u8(c.title);
    l->setColumnCount(int(titles.size()));
    l->setHeaderLabels(titles);
    for (int i = 0; i < int(d.columns.size()); ++i)
        l->header()->resizeSection(i, d.columns[size_t(i)].width);
    l->setGridLines(d.flags & GridLines);
    l->setRowCheckBoxes(d.flags & CheckBoxes);
    return l;
}

QWidget* makeStatusBar(const UnitDef& d, QWidget* parent)
{
    auto* s = new StatusBar(parent);
    QStringList sections;
    for (const char* t : d.items)
        sections << u8(t);
    s->setSections(sections);
    return s;
}

QWidget* makeRichEdit(const UnitDef&, QWidget* parent)
{
    return new LogView(parent);
}

QWidget* makeHtmlViewer(const UnitDef& d, QWidget* parent)
{
    auto* v = new HtmlViewer(parent);
    v->setStartPage(QUrl(u8(d.target)));
    v->setCaption(u8(d.caption));
    return v;
}

// nullptr for the kinds that are no widget.
WidgetMaker widgetMaker(UnitKind kind)
{
    switch (kind) {
    case UnitKind::EditBox: return makeEditBox;
    case UnitKind::PictureBox: return makePictureBox;
    case UnitKind::GroupBox: return makeGroupBox;
    case UnitKind::Label: return makeLabel;
    case UnitKind::TransparentLabel: return makeTransparentLabel;
    case UnitKind::Button: return makeButton;
    case UnitKind::PictureButton: return makePictureButton;
    case UnitKind::CheckBox: return makeCheckBox;
    case UnitKind::RadioButton: return makeRadioButton;
    case UnitKind::ComboBox: return makeComboBox;
    case UnitKind::ProgressBar: return makeProgressBar;
    case UnitKind::TabControl: return makeTabControl;
    case UnitKind::Hyperlink: return makeHyperlink;
    case UnitKind::TreeView: return makeTreeView;
    case UnitKind::ListView: return makeListView;
    case UnitKind::StatusBar: return makeStatusBar;
    case UnitKind::RichEdit: return makeRichEdit;
    case UnitKind::HtmlViewer: return makeHtmlViewer;
    default: return nullptr;
    }
}
} // namespace

Form::Form(const WindowDef& def, EventRegistry& registry, QObject* parent)
    : QObject(parent), def_(def), registry_(registry)
{
    build();
}

Form::~Form()
{
    // Tearing the widgets down moves focus and closes the window: none of that
    // is the user's doing, so no handler hears of it.
    dying_ = true;
    delete window_;
}

QSize Form::clientSize() const
{
    return QSize(def_.outerWidth - kFrameWidth, def_.outerHeight - kFrameHeight);
}

void Form::build()
{
    installFontSubstitution();
    window_ = new FormWindow();
    window_->setObjectName(name());
    window_->setWindowTitle(u8(def_.title));
    window_->setFont(makeFont(def_.font, defaultUiFont()));
    window_->resize(clientSize());
    window_->move(def_.x, def_.y);

    auto windowUnit = std::make_unique<Unit>();
    windowUnit->name = name();
    windowUnit->kind = UnitKind::Window;
    windowUnit->widget = window_;
    byName_.insert(windowUnit->name, windowUnit.get());
    units_.push_back(std::move(windowUnit));

    for (const UnitDef& u : def_.units)
        buildUnit(u);

    const QString wname = name();
    connect(window_, &FormWindow::mayClose, this, [this, wname](bool* refuse) {
        UnitEvent e{wname, ev::MayClose};
        dispatch(e);
        *refuse = e.refuse;
    });
    connect(window_, &FormWindow::closing, this, [this] { fireDestroying(); });
    connect(window_, &FormWindow::geometryOrStateChanged, this, [this, wname] { dispatch(wname, ev::Moved); });
}

void Form::fireCreated()
{
    dispatch(name(), ev::Main);
}

void Form::fireDestroying()
{
    if (destroyingFired_)
        return;
    destroyingFired_ = true;
    dispatch(name(), ev::Destroying);
}

QWidget* Form::parentFor(const UnitDef& def)
{
    if (!*def.parent)
        return window_;
    Unit* p = byName_.value(u8(def.parent));
    if (!p || !p->widget)
        return window_;
    if (p->kind == UnitKind::TabControl) {
        auto* tab = static_cast<TabControl*>(p->widget);
        QWidget* page = tab->page(def.page);
        return page ? page : tab;
    }
    return p->widget;
}

void Form::buildUnit(const UnitDef& d)
{
    auto unit = std::make_unique<Unit>();
    unit->kind = d.kind;
    unit->def = &d;
    unit->name = u8(d.name);

    switch (d.kind) {
    case UnitKind::MenuItem: buildMenuItem(std::move(unit)); return;
    case UnitKind::Timer:
        unit->timer = new Timer(this);
        unit->timer->setObjectName(unit->name);
        unit->timer->setPeriod(d.period);
        break;
    case UnitKind::FileDialog:
        unit->fileDialog = new FileDialogUnit(window_);
        unit->fileDialog->setObjectName(unit->name);
        break;
    default: {
        const WidgetMaker make = widgetMaker(d.kind);
        QWidget* w = make ? make(d, parentFor(d)) : nullptr;
        if (!w)
            return;
        setUpWidget(*unit, w);
        break;
    }
    }
    addUnit(std::move(unit));
}

void Form::buildMenuItem(std::unique_ptr<Unit> unit)
{
    const UnitDef& d = *unit->def;
    if (!*d.parent) {
        // A pop-up head: hidden, so the window has no menu bar; shown by handlers.
        auto* menu = new QMenu(u8(d.caption), window_);
        unit->menu = menu;
        unit->action = menu->menuAction();
        unit->name = u8(d.caption);
    } else {
        Unit* head = byName_.value(u8(d.parent));
        QMenu* menu = head ? head->menu : nullptr;
        if (!menu)
            return;
        QAction* act = QString::fromUtf8(d.caption) == QStringLiteral("-") ? menu->addSeparator()
                                                                           : menu->addAction(u8(d.caption));
        act->setEnabled(d.enabled);
        act->setVisible(d.visible);
        unit->action = act;
        unit->name = u8(d.parent) + QLatin1Char('/') + u8(d.caption);
        // Separators share a caption; only named items are looked up.
        if (act->isSeparator())
            unit->name += QLatin1Char('#') + QString::number(menu->actions().size());
    }
    Unit* raw = unit.get();
    byName_.insert(raw->name, raw);
    units_.push_back(std::move(unit));
    connectMainEvents(*raw);
}

void Form::setUpWidget(Unit& unit, QWidget* w)
{
    const UnitDef& d = *unit.def;
    w->setObjectName(unit.name);
    if (d.kind == UnitKind::StatusBar) {
        // A status bar docks at the bottom of its window, whatever its place.
        const QSize client = clientSize();
        w->setGeometry(0, client.height() - 22, client.width(), 22);
    } else {
        w->setGeometry(d.x, d.y, d.w, d.h);
    }
    if (d.kind == UnitKind::TabControl)
        static_cast<TabControl*>(w)->layoutPages();
    if (*d.font.face || d.font.pointSize || d.font.bold)
        w->setFont(makeFont(d.font, w->font()));
    if (d.textColour >= 0)
        setTextColour(w, quint32(d.textColour));
    if (d.backColour >= 0)
        setBackColour(w, quint32(d.backColour));
    if (d.flags & HandCursor)
        w->setCursor(Qt::PointingHandCursor);
    w->setEnabled(d.enabled);
    if (!d.visible)
        w->hide();
    // A unit that only shows text lets the mouse through to whatever lies
    // beneath it, unless a handler listens to its buttons.
    if ((d.kind == UnitKind::Label || d.kind == UnitKind::TransparentLabel) && !listensToLeftButton(d))
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (hasCommonEvent(d))
        w->installEventFilter(this);
    if (auto* pressable = qobject_cast<PressableLabel*>(w)) {
        const QString name = unit.name;
        pressable->setPress([this, name] { press(name); });
    }
    unit.widget = w;
}

void Form::press(const QString& name)
{
    const Unit* u = byName_.value(name);
    if (!u || !u->widget)
        return;
    // A click at the unit's middle: the left button goes down, then up, then
    // a link opens its target.
    for (const int number : {ev::LeftDown, ev::LeftUp}) {
        if (!hasEvent(*u->def, number))
            continue;
        UnitEvent e{name, number};
        e.position = u->widget->rect().center();
        dispatch(e);
    }
    if (u->kind == UnitKind::Hyperlink)
        static_cast<Hyperlink*>(u->widget)->follow();
}

void Form::addUnit(std::unique_ptr<Unit> unit)
{
    Unit* raw = unit.get();
    if (!raw->name.isEmpty())
        byName_.insert(raw->name, raw);
    if (raw->widget)
        byObject_.insert(raw->widget, raw);
    units_.push_back(std::move(unit));
    connectMainEvents(*raw);
}

void Form::connectMainEvents(Unit& u)
{
    const UnitDef& d = *u.def;
    const QString n = u.name;
    auto bound = [&](int number) { return hasEvent(d, number); };

    switch (u.kind) {
    case UnitKind::MenuItem:
        if (u.action && bound(ev::Main) && !u.menu)
            connect(u.action, &QAction::triggered, this, [this, n] { dispatch(n, ev::Main); });
        break;
    case UnitKind::Timer:
        if (bound(ev::Main))
            connect(u.timer, &Timer::ticked, this, [this, n] { dispatch(n, ev::Main); });
        break;
    case UnitKind::Button:
    case UnitKind::PictureButton:
        if (bound(ev::Main))
            connect(static_cast<QAbstractButton*>(u.widget), &QAbstractButton::clicked, this,
                    [this, n] { dispatch(n, ev::Main); });
        break;
    case UnitKind::CheckBox:
        if (bound(ev::Main))
            connect(static_cast<CheckBox*>(u.widget), &CheckBox::changedByUser, this, [this, n] { dispatch(n, ev::Main); });
        break;
    case UnitKind::RadioButton:
        if (bound(ev::Main))
            connect(static_cast<RadioButton*>(u.widget), &RadioButton::changedByUser, this,
                    [this, n] { dispatch(n, ev::Main); });
        break;
    case UnitKind::ComboBox:
        if (bound(ev::Main))
            connect(static_cast<QComboBox*>(u.widget), &QComboBox::activated, this, [this, n] { dispatch(n, ev::Main); });
        break;
    case UnitKind::EditBox:
        if (bound(ev::Main))
            connect(static_cast<QLineEdit*>(u.widget), &QLineEdit::textEdited, this, [this, n] { dispatch(n, ev::Main); });
        break;
    case UnitKind::RichEdit:
        if (bound(ev::Main))
            connect(static_cast<LogView*>(u.widget), &LogView::appended, this, [this, n] { dispatch(n, ev::Main); });
        break;
    case UnitKind::TabControl:
        if (bound(ev::PageChanged))
            connect(static_cast<TabControl*>(u.widget), &TabControl::pageChosen, this,
                    [this, n] { dispatch(n, ev::PageChanged); });
        break;
    case UnitKind::ListView:
    case UnitKind::TreeView: {
        const int number = u.kind == UnitKind::ListView ? ev::ListRightClick : ev::TreeRightClick;
        if (bound(number))
            connect(static_cast<ListView*>(u.widget), &ListView::rightClicked, this, [this, n, number](QPoint pos) {
                UnitEvent e{n, number};
                e.position = pos;
                dispatch(e);
            });
        break;
    }
    case UnitKind::HtmlViewer:
        if (bound(ev::OpenPage))
            connect(static_cast<HtmlViewer*>(u.widget), &HtmlViewer::newWindowRequested, this,
                    [this, n](const QUrl& url, bool* refuse) {
                        UnitEvent e{n, ev::OpenPage};
                        e.url = url.toString();
                        dispatch(e);
                        *refuse = e.refuse;
                    });
        break;
    default: break;
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    Unit* u = byObject_.value(watched);
    if (!u)
        return false;
    int number = 0;
    UnitEvent e{u->name, 0};
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton)
            return false;
        number = event->type() == QEvent::MouseButtonPress ? ev::LeftDown : ev::LeftUp;
        e.position = me->position().toPoint();
        break;
    }
    case QEvent::FocusIn: number = ev::FocusIn; break;
    case QEvent::FocusOut: number = ev::FocusOut; break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(event);
        number = event->type() == QEvent::KeyPress ? ev::KeyDown : ev::KeyUp;
        e.keyCode = keyCodeOf(ke);
        e.shiftState = shiftStateOf(ke);
        break;
    }
    default: return false;
    }
    if (!hasEvent(*u->def, number))
        return false;
    e.number = number;
    dispatch(e);
    return false;
}

void Form::dispatch(const QString& unit, int number)
{
    UnitEvent e{unit, number};
    dispatch(e);
}

void Form::dispatch(UnitEvent& event)
{
    event.form = this;
    if (!dying_)
        registry_.dispatch(event);
}

const Unit* Form::unit(const QString& name) const
{
    return byName_.value(name);
}

QList<const Unit*> Form::units() const
{
    QList<const Unit*> out;
    out.reserve(qsizetype(units_.size()));
    for (const auto& u : units_)
        out << u.get();
    return out;
}

int Form::countOf(UnitKind kind) const
{
    return int(std::count_if(units_.begin(), units_.end(), [kind](const auto& u) { return u->kind == kind; }));
}

const Unit* Form::find(const QString& name, std::initializer_list<UnitKind> kinds) const
{
    const Unit* u = byName_.value(name);
    if (u && std::find(kinds.begin(), kinds.end(), u->kind) != kinds.end())
        return u;
    failures_ << name;
    qWarning("unit not found or of another kind: %s", qPrintable(name));
    return nullptr;
}

template <typename T>
static T* widgetOf(const Unit* u)
{
    return u ? static_cast<T*>(u->widget) : nullptr;
}

QLineEdit* Form::edit(const QString& n) const { return widgetOf<QLineEdit>(find(n, {UnitKind::EditBox})); }
CheckBox* Form::checkBox(const QString& n) const { return widgetOf<CheckBox>(find(n, {UnitKind::CheckBox})); }
RadioButton* Form::radio(const QString& n) const { return widgetOf<RadioButton>(find(n, {UnitKind::RadioButton})); }
QComboBox* Form::combo(const QString& n) const { return widgetOf<QComboBox>(find(n, {UnitKind::ComboBox})); }
QPushButton* Form::button(const QString& n) const { return widgetOf<QPushButton>(find(n, {UnitKind::Button})); }
QLabel* Form::label(const QString& n) const
{
    return widgetOf<QLabel>(find(n, {UnitKind::Label, UnitKind::TransparentLabel}));
}
Hyperlink* Form::link(const QString& n) const { return widgetOf<Hyperlink>(find(n, {UnitKind::Hyperlink})); }
PictureButton* Form::pictureButton(const QString& n) const
{
    return widgetOf<PictureButton>(find(n, {UnitKind::PictureButton}));
}
PictureBox* Form::picture(const QString& n) const { return widgetOf<PictureBox>(find(n, {UnitKind::PictureBox})); }
QGroupBox* Form::group(const QString& n) const { return widgetOf<QGroupBox>(find(n, {UnitKind::GroupBox})); }
TabControl* Form::tab(const QString& n) const { return widgetOf<TabControl>(find(n, {UnitKind::TabControl})); }
ListView* Form::list(const QString& n) const { return widgetOf<ListView>(find(n, {UnitKind::ListView})); }
ListView* Form::tree(const QString& n) const { return widgetOf<ListView>(find(n, {UnitKind::TreeView})); }
StatusBar* Form::statusBar(const QString& n) const { return widgetOf<StatusBar>(find(n, {UnitKind::StatusBar})); }
LogView* Form::richEdit(const QString& n) const { return widgetOf<LogView>(find(n, {UnitKind::RichEdit})); }
HtmlViewer* Form::html(const QString& n) const { return widgetOf<HtmlViewer>(find(n, {UnitKind::HtmlViewer})); }
QProgressBar* Form::progress(const QString& n) const { return widgetOf<QProgressBar>(find(n, {UnitKind::ProgressBar})); }

Timer* Form::timer(const QString& n) const
{
    const Unit* u = find(n, {UnitKind::Timer});
    return u ? u->timer : nullptr;
}

FileDialogUnit* Form::fileDialog(const QString& n) const
{
    const Unit* u = find(n, {UnitKind::FileDialog});
    return u ? u->fileDialog : nullptr;
}

QMenu* Form::popup(const QString& caption) const
{
    const Unit* u = find(caption, {UnitKind::MenuItem});
    return u ? u->menu : nullptr;
}

QAction* Form::menuItem(const QString& popupCaption, const QString& itemCaption) const
{
    const Unit* u = find(popupCaption + QLatin1Char('/') + itemCaption, {UnitKind::MenuItem});
    return u ? u->action : nullptr;
}

QWidget* Form::widget(const QString& name) const
{
    const Unit* u = byName_.value(name);
    if (!u || !u->widget) {
        failures_ << name;
        return nullptr;
    }
    return u->widget;
}

namespace {
template <typename T>
T* objectOf(const Unit* u)
{
    if (!u)
        return nullptr;
    if constexpr (std::is_same_v<T, Timer>)
        return u->timer;
    else if constexpr (std::is_same_v<T, FileDialogUnit>)
        return u->fileDialog;
    else
        return static_cast<T*>(u->widget);
}
} // namespace

template <UnitKind K>
typename UnitRef<K>::Object* Form::operator[](UnitRef<K> ref) const
{
    return objectOf<typename UnitRef<K>::Object>(find(ref.text(), {K}));
}

#define GUI_UNIT_REF(kind) template UnitRef<UnitKind::kind>::Object* Form::operator[](UnitRef<UnitKind::kind>) const;
GUI_UNIT_REF(EditBox)
GUI_UNIT_REF(CheckBox)
GUI_UNIT_REF(RadioButton)
GUI_UNIT_REF(ComboBox)
GUI_UNIT_REF(Button)
GUI_UNIT_REF(Label)
GUI_UNIT_REF(TransparentLabel)
GUI_UNIT_REF(Hyperlink)
GUI_UNIT_REF(PictureButton)
GUI_UNIT_REF(PictureBox)
GUI_UNIT_REF(GroupBox)
GUI_UNIT_REF(TabControl)
GUI_UNIT_REF(ListView)
GUI_UNIT_REF(TreeView)
GUI_UNIT_REF(StatusBar)
GUI_UNIT_REF(Timer)
GUI_UNIT_REF(RichEdit)
GUI_UNIT_REF(HtmlViewer)
GUI_UNIT_REF(ProgressBar)
GUI_UNIT_REF(FileDialog)
#undef GUI_UNIT_REF

} // namespace gui
