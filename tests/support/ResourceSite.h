#pragma once

#include "gui/widgets/HtmlViewer.h"
#include "web/support/LocalHttpServer.h"

#include <QTest>
#include <QWidget>

#include <functional>

// A small resource site on the local server: a start page with a link that
// opens a new window and a button whose script opens one, and the two pages
// they open.
namespace resource_site {

inline constexpr const char* kStartTitle = "资源广场测试页";
inline constexpr const char* kPluginTitle = "插件页";
// Where the link and the button lie on the start page, in the viewer.
inline const QPoint kBlankLink(170, 110);
inline const QPoint kWindowButton(170, 210);

inline QByteArray Page(const char* title, const QByteArray& body)
{
    return QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title
        + "</title></head><body style=\"margin:0;font-family:'WenQuanYi Micro Hei',sans-serif\">" + body
        + "</body></html>";
}

inline LocalHttpServer::Reply Html(const QByteArray& body, int status = 200,
                                   LocalHttpServer::Shape shape = LocalHttpServer::Shape::Normal)
{
    return {status, body, shape, "text/html; charset=utf-8"};
}

inline QByteArray StartPage(const QString& base)
{
    const QByteArray b = base.toUtf8();
    return Page(kStartTitle,
                "<div style=\"background:#2d7d46;color:white;padding:14px 20px;font-size:20px;height:32px\">"
                "资源广场 · 本地测试页</div>"
                "<a href=\""
                    + b
                    + "/plugin.html\" target=\"_blank\" style=\"position:absolute;left:20px;top:80px;"
                      "width:300px;height:60px;display:block;background:#dfeee3;color:#1a4d2b;line-height:60px;"
                      "text-align:center\">插件(在新窗口打开)</a>"
                      "<button onclick=\"window.open('"
                    + b
                    + "/mod.html')\" style=\"position:absolute;left:20px;"
                      "top:180px;width:300px;height:60px;font-size:15px\">模组(脚本打开新窗口)</button>"
                      "<p style=\"position:absolute;left:360px;top:80px;width:420px;color:#444;font-size:14px\">"
                      "这是测试在 127.0.0.1 上提供的页面:资源广场的起始页从制作者的资源地址加载,"
                      "要求新窗口的链接交给默认浏览器打开。</p>");
}

// The start page at "/", the pages it opens, and nothing else.
inline void Serve(LocalHttpServer& server)
{
    server.setReply("/", Html(StartPage(server.base())));
    server.setReply("/plugin.html", Html(Page(kPluginTitle, "plugins")));
    server.setReply("/mod.html", Html(Page("模组页", "mods")));
}

// A left click at `at` (in the viewer's coordinates) on the engine's widget
// there, given again until `done` holds: the engine takes clicks only once it
// has drawn the page.
inline bool ClickUntil(QWidget* viewer, QPoint at, const std::function<bool()>& done)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        QWidget* target = viewer->childAt(at);
        if (target) {
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(viewer, at));
            if (QTest::qWaitFor(done, 1000))
                return true;
        } else if (QTest::qWaitFor(done, 100)) {
            return true;
        }
    }
    return false;
}

inline bool WaitForTitle(const gui::HtmlViewer* viewer, const QString& title, int ms = 15000)
{
    return QTest::qWaitFor([&] { return viewer->title() == title; }, ms);
}

} // namespace resource_site
