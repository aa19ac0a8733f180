#pragma once

#include <QProcessEnvironment>

// The environment a child program gets: the inherited one, with a UTF-8 locale
// when the inherited locale is not UTF-8 (so Java reads and writes UTF-8).
QProcessEnvironment Utf8ChildEnvironment(const QProcessEnvironment& inherited);
