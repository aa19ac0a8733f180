// Draws the pictures of the launcher's windows and writes them as PNG files,
// with a resource file listing them. Run at build time.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include "art.h"

namespace {
using art::ButtonGlyph;
using art::ButtonState;
using art::Theme;

// One output file: its name without the extension, its size in pixels and the routine that paints
// it. draw is a plain function pointer, so lambdas in the table must not capture anything.
struct Picture {
    const char* name;
    int w, h;
    void (*draw)(QImage&);
};

// These wrap a routine's extra arguments in a captureless lambda, pasting the bare enumerator name
// into the code. They are undefined again after the table.
#define ICON(t) [](QImage& i) { art::drawIcon(i, Theme::t); }
#define TILE(t) [](QImage& i) { art::drawTile(i, Theme::t); }
#define BUTTON(g, s) [](QImage& i) { art::drawButton(i, ButtonGlyph::g, ButtonState::s); }
#define DOCUMENT(k) [](QImage& i) { art::drawTreeDocument(i, art::TreeDocument::k); }

// A new picture needs just a row here; the loop in main saves it and lists it. Most routines draw
// at fixed coordinates, so a changed size needs a changed routine too.
const Picture kPictures[] = {
    {"icon_players", 64, 64, ICON(Players)}, {"icon_version", 64, 64, ICON(Version)},
    {"icon_plugins", 64, 64, ICON(Plugins)}, {"icon_tasks", 64, 64, ICON(Tasks)},
    {"icon_crash", 64, 64, ICON(Crash)}, {"icon_ip", 64, 64, ICON(Ip)},
    {"icon_help", 64, 64, ICON(Help)}, {"icon_software", 64, 64, ICON(Software)},
    {"tile_players", 196, 80, TILE(Players)}, {"tile_version", 196, 80, TILE(Version)},
    {"tile_plugins", 196, 80, TILE(Plugins)}, {"tile_tasks", 196, 80, TILE(Tasks)},
    {"tile_crash", 196, 80, TILE(Crash)}, {"tile_ip", 196, 80, TILE(Ip)},
    {"tile_help", 196, 80, TILE(Help)}, {"tile_software", 196, 80, TILE(Software)},
    {"tip_background", 808, 100, art::drawTipBackground}, {"about", 256, 256, art::drawAbout},
    {"empty_files", 100, 100, art::drawEmptyFiles}, {"dashboard_badge", 32, 32, art::drawDashboardBadge},
    {"ipcopy_normal", 18, 18, BUTTON(Copy, Normal)}, {"ipcopy_hot", 18, 18, BUTTON(Copy, Hot)},
    {"ipcopy_pressed", 18, 18, BUTTON(Copy, Pressed)},
    {"iprefresh_normal", 18, 18, BUTTON(Refresh, Normal)}, {"iprefresh_hot", 18, 18, BUTTON(Refresh, Hot)},
    {"iprefresh_pressed", 18, 18, BUTTON(Refresh, Pressed)},
    {"changelog_normal", 18, 18, BUTTON(Changelog, Normal)}, {"changelog_hot", 18, 18, BUTTON(Changelog, Hot)},
    {"changelog_pressed", 18, 18, BUTTON(Changelog, Pressed)},
    {"filerefresh_normal", 18, 18, BUTTON(FileRefresh, Normal)},
    {"filerefresh_hot", 18, 18, BUTTON(FileRefresh, Hot)},
    {"filerefresh_pressed", 18, 18, BUTTON(FileRefresh, Pressed)},
    {"tree_folder", 24, 24, [](QImage& i) { art::drawTreeFolder(i, false); }},
    {"tree_folder_open", 24, 24, [](QImage& i) { art::drawTreeFolder(i, true); }},
    {"tree_document", 24, 24, DOCUMENT(Plain)}, {"tree_jar", 24, 24, DOCUMENT(Jar)},
    {"tree_json", 24, 24, DOCUMENT(Json)}, {"tree_yaml", 24, 24, DOCUMENT(Yaml)},
    {"tree_archive", 24, 24, DOCUMENT(Archive)},
};

#undef ICON
#undef TILE
#undef BUTTON
#undef DOCUMENT
} // namespace

// Takes the output directory as its first argument. Returns 2 when it is absent, 1 when a file
// can't be written and 0 on success.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    // An existing directory is fine. If it can't be created, opening the resource file below fails
    // and ends the run.
    QDir().mkpath(out);
    QFile qrc(out + QStringLiteral("/pictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream ts(&qrc);
    // File entries are relative to the resource file, which lies beside the pictures. With this
    // prefix a picture is reached as ":/pictures/icon_players.png".
    ts << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const Picture& p : kPictures) {
        QImage img(p.w, p.h, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, and the routines rely on a transparent start.
        img.fill(Qt::transparent);
        p.draw(img);
        const QString file = QString::fromLatin1(p.name) + QStringLiteral(".png");
        // Stopping here leaves the resource file without its closing tags, so the exit code has to
        // be heeded.
        if (!img.save(out + QLatin1Char('/') + file, "PNG"))
            return 1;
        ts << "    <file>" << file << "</file>\n";
    }
    ts << "  </qresource>\n</RCC>\n";
    // ts was declared after qrc and is destroyed first, so its buffered text is flushed while the
    // file is still open.
    return 0;
}
