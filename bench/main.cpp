// borealith-bench: drives the app's real code paths and prints one JSON object per run.
#include "BenchCommand.h"
#include "templates/TemplateFamilies.h"

#include "magazine/MagazineCompositionView.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    using namespace borealith::bench;
    borealith::composition::TemplateBuilders::install(borealith::templates::templateFamilies());
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::printf("usage: borealith-bench SUBCOMMAND [ARGS…]\n\nsubcommands:\n");
        for (const auto& command : registeredCommands()) std::printf("  %-12s %s\n", command.name, command.usage);
        return argc < 2 ? 1 : 0;
    }
    for (const auto& command : registeredCommands()) {
        if (std::strcmp(argv[1], command.name) == 0) {
            // Rendering needs fonts and QPainter text: a GUI application on the offscreen platform.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication app(argc, argv);
            borealith::magazine::installMagazineCoverComposition();
            QStringList arguments = app.arguments().mid(2);
            return command.run(arguments);
        }
    }
    std::fprintf(stderr, "unknown subcommand: %s (see --help)\n", argv[1]);
    return 2;
}
