#pragma once

#include "gui/EventRegistry.h"
#include "gui/UnitDef.h"
#include "gui/UnitRef.h"
#include "gui/widgets/CheckButtons.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QWidget;

namespace gui {

class FileDialogUnit;
class HtmlViewer;
class FormWindow;
class Hyperlink;
class ListView;
class LogView;
class PictureBox;
class PictureButton;
class StatusBar;
class TabControl;
class Timer;

// One unit of a built window.
struct Unit {
    QString name;            // menu items: "pop-up/caption"
    UnitKind kind;
    const UnitDef* def = nullptr;
    QWidget* widget = nullptr;
    QAction* action = nullptr;       // menu items
    QMenu* menu = nullptr;           // pop-up heads
    Timer* timer = nullptr;
    FileDialogUnit* fileDialog = nullptr;
};

// A window built from its definition. Units are found by their exact names with
// typed accessors; a name that is missing or of another kind gives nullptr and
// is remembered in lookupFailures(), so tests can check every name handlers use.
//
// Events fire only for what the user does; setting a property from code fires
// nothing. The one exception is the rich edit box, whose content-changed event
// follows every append. Check boxes and radio buttons tell the two apart by
// their setter (CheckButtons.h), so a change made through the accessibility
// interface is the user's too. A label that a click acts on (links, the labels
// bound to the left button) offers an assistive technology the press action,
// which does what the mouse's click does (PressableLabel.h).
class Form : public QObject {
    Q_OBJECT
public:
    // Frame of a desktop window around its client area: the definitions give
    // outer sizes.
    static constexpr int kFrameWidth = 16;
    static constexpr int kFrameHeight = 39;

    Form(const WindowDef& def, EventRegistry& registry, QObject* parent = nullptr);
    ~Form() override;

    const WindowDef& definition() const { return def_; }
    QString name() const { return QString::fromUtf8(def_.name); }
    FormWindow* window() const { return window_; }
    QSize clientSize() const;

    // Fires the window's "created" event (all units exist by then).
    void fireCreated();
    // Fires the "about to be destroyed" event once, if it has not fired yet.
    void fireDestroying();

    const Unit* unit(const QString& name) const;
    QList<const Unit*> units() const;
    int countOf(UnitKind kind) const;

    QLineEdit* edit(const QString& name) const;
    CheckBox* checkBox(const QString& name) const;
    RadioButton* radio(const QString& name) const;
    QComboBox* combo(const QString& name) const;
    QPushButton* button(const QString& name) const;
    QLabel* label(const QString& name) const;           // labels and transparent labels
    Hyperlink* link(const QString& name) const;
    PictureButton* pictureButton(const QString& name) const;
    PictureBox* picture(const QString& name) const;
    QGroupBox* group(const QString& name) const;
    TabControl* tab(const QString& name) const;
    ListView* list(const QString& name) const;
    ListView* tree(const QString& name) const;
    StatusBar* statusBar(const QString& name) const;
    Timer* timer(const QString& name) const;
    LogView* richEdit(const QString& name) const;
    HtmlViewer* html(const QString& name) const;
    QProgressBar* progress(const QString& name) const;
    FileDialogUnit* fileDialog(const QString& name) const;
    QMenu* popup(const QString& caption) const;
    QAction* menuItem(const QString& popupCaption, const QString& itemCaption) const;
    // Any widget unit by name, whatever its kind.
    QWidget* widget(const QString& name) const;

    // The unit a handle names, as its kind's object (nullptr, remembered in
    // lookupFailures(), when the definition has no such unit).
    template <UnitKind K>
    typename UnitRef<K>::Object* operator[](UnitRef<K> ref) const;
    QMenu* operator[](PopupRef ref) const { return popup(ref.text()); }
    QAction* operator[](MenuItemRef ref) const { return menuItem(ref.popup.text(), QString::fromUtf8(ref.caption)); }

    QStringList lookupFailures() const { return failures_; }
    void clearLookupFailures() { failures_.clear(); }

    EventRegistry& registry() const { return registry_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildUnit(const UnitDef& def);
    void buildMenuItem(std::unique_ptr<Unit> unit);
    void setUpWidget(Unit& unit, QWidget* widget);
    void addUnit(std::unique_ptr<Unit> unit);
    QWidget* parentFor(const UnitDef& def);
    void connectMainEvents(Unit& unit);
    // A click on a pressable label, for a press that comes not from the mouse.
    void press(const QString& name);
    void dispatch(const QString& unit, int number);
    void dispatch(UnitEvent& event);
    const Unit* find(const QString& name, std::initializer_list<UnitKind> kinds) const;

    WindowDef def_;
    EventRegistry& registry_;
    FormWindow* window_ = nullptr;
    std::vector<std::unique_ptr<Unit>> units_;
    QHash<QString, Unit*> byName_;
    QHash<QObject*, Unit*> byObject_;
    mutable QStringList failures_;
    bool destroyingFired_ = false;
    bool dying_ = false;
};

} // namespace gui
