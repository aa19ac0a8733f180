/*
 * Each set or unset first appends the variable's present state to a list, which the destructor
 * plays back.
 */
#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

// Sets environment variables for one test and restores them afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        // Newest first, so a variable changed twice ends at its oldest value: 1, set to 2 and then
        // 3, goes back to 2 and then 1.
        for (auto it = saved_.crbegin(); it != saved_.crend(); ++it) {
            if (it->wasSet)
                qputenv(it->name.constData(), it->value);
            else
                qunsetenv(it->name.constData());
        }
    }

    void set(const char* name, const QByteArray& value)
    {
        remember(name);
        qputenv(name, value);
    }
    void unset(const char* name)
    {
        remember(name);
        qunsetenv(name);
    }

private:
    struct Saved {
        QByteArray name;
        // Needed because qgetenv gives an empty array both for an unset variable and for an empty
        // one.
        bool wasSet;
        QByteArray value;
    };
    void remember(const char* name) { saved_.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)}); }
    QList<Saved> saved_;
};
