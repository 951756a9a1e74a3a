// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramArguments.h"

#include <QString>

namespace ProgramArguments {

namespace {

// The options the application object (Qt's core, GUI and widgets parts, and
// the X11 platform) takes out of the command line, written with one dash
// (two are taken as well), and whether the next argument is its value.
struct QtOption {
    const char *name;
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    {"-platform", true},  {"-platformpluginpath", true}, {"-platformtheme", true}, {"-plugin", true},
    {"-qwindowgeometry", true}, {"-qwindowtitle", true}, {"-qwindowicon", true}, {"-geometry", true},
    {"-title", true},     {"-icon", true},               {"-session", true},       {"-display", true},
    {"-name", true},      {"-style", true},              {"-stylesheet", true},    {"-qmljsdebugger", true},
    {"-visual", true},    {"-ncols", true},              {"-cmap", true},          {"-im", true},
    {"-inputstyle", true}, {"-reverse", false},          {"-testability", false},  {"-widgetcount", false},
    {"-nograb", false},   {"-dograb", false},            {"-sync", false},         {"-qdevel", false},
    {"-qdebug", false},
};

// The option `argument` names, if any: "-style", "--style" and "-style=fusion" alike.
const QtOption *qtOption(QString argument, bool *valueAttached)
{
    *valueAttached = false;
    if (argument.startsWith(QLatin1String("--")))
        argument.remove(0, 1);
    if (!argument.startsWith(QLatin1Char('-')))
        return nullptr;
    if (const qsizetype equals = argument.indexOf(QLatin1Char('=')); equals > 0) {
        argument.truncate(equals);
        *valueAttached = true;
    }
    for (const QtOption &option : qtOptions) {
        if (argument == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

} // namespace

QStringList ownArguments(const QStringList &arguments)
{
    QStringList own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        bool valueAttached = false;
        const QtOption *option = qtOption(arguments.at(i), &valueAttached);
        if (!option) {
            own.append(arguments.at(i));
            continue;
        }
        if (option->takesValue && !valueAttached)
            ++i;
    }
    return own;
}

QStringList ownArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; argv && i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return ownArguments(arguments);
}

} // namespace ProgramArguments
