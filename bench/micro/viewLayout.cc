// View engine: layout of a template-sized tree (about 30 nodes, 10 texts) and its renders.

#include "view/View.h"
#include "view/TextBlock.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace borealith::view;

namespace {

void ensureApp()
{
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "borealith-microbench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

QImage makePhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, QColor("#1d4e89"));
    g.setColorAt(1, QColor("#f79256"));
    p.fillRect(image.rect(), g);
    return image;
}

// A gallery-label-like composition: photo card, camera line of two runs, exposure, date,
// location and signature, each fitted and positioned; about 30 nodes, 10 texts.
Node composition(const QImage& photo, double W, double H)
{
    const double s = std::max(W, H) / 4096;
    const Font light{QString(), 40 * s, 300};
    auto line = [&](const QString& text, double size, int weight, const char* colour) {
        return Text(text).font(Font{QString(), size * s, weight}).foregroundColor(QColor(colour));
    };
    return ZStack({
                      Color(Qt::white),
                      Image(photo).resizable().scaledToFill().clipped().padding(
                          EdgeInsets{100 * s, 100 * s, 400 * s, 100 * s}),
                      line(QStringLiteral("Ansel Adams"), 40, 300, "#a0a0a0").position(W / 2, H - 60 * s),
                      HStack({line(QStringLiteral("FUJIFILM"), 100, 700, "#000000"),
                              line(QStringLiteral("X100V"), 100, 300, "#000000")})
                          .spacing(10 * s)
                          .lineLimit(1)
                          .minimumScaleFactor(0.3)
                          .frame({.maxWidth = std::max(1.0, W - 240 * s)})
                          .frame(std::max(1.0, W - 240 * s), std::nullopt)
                          .position(W / 2, H - 300 * s),
                      line(QStringLiteral("23mm · f/2 · 1/500s · ISO 160"), 50, 300, "#a0a0a0")
                          .position(W / 2, H - 200 * s),
                      line(QStringLiteral("2026.12.16 14:32"), 40, 300, "#a0a0a0").position(W / 2, H - 120 * s),
                      line(QStringLiteral("上海市 黄浦区 外滩 Shanghai, The Bund, a long location that shrinks"), 30,
                           400, "#707070")
                          .lineLimit(1)
                          .minimumScaleFactor(0.4)
                          .opacity(0.9)
                          .frame(std::max(1.0, W - 240 * s), std::nullopt)
                          .position(W / 2, H - 65 * s),
                      HStack({line(QStringLiteral("ISO"), 30, 400, "#707070"), Spacer(),
                              line(QStringLiteral("160"), 30, 700, "#000000")})
                          .monospacedDigit()
                          .frame(300 * s, std::nullopt)
                          .position(300 * s, H - 200 * s),
                      VStack({line(QStringLiteral("F"), 30, 400, "#707070"),
                              line(QStringLiteral("2.0"), 30, 700, "#000000")})
                          .spacing(4 * s)
                          .position(W - 300 * s, H - 200 * s),
                      Rectangle()
                          .stroke(Qt::black, 2 * s)
                          .frame(W - 200 * s, H - 500 * s)
                          .position(W / 2, (H - 300 * s) / 2),
                  })
        .frame(W, H)
        .clipped();
}

// Arg 0: cold (every text fitted afresh, as for a photo never shown); 1: warm (texts fitted
// before, as while the stage re-lays out the same composition).
void BM_ViewLayout(benchmark::State& state)
{
    ensureApp();
    const QImage photo = makePhoto(600, 400);
    const double W = 4096, H = 3072;
    const bool warm = state.range(0) == 1;
    for (auto _ : state) {
        if (!warm) TextBlock::clearCache();
        LayoutResult r = layout(composition(photo, W, H), {W, H});
        benchmark::DoNotOptimize(r.root.frame);
    }
}
BENCHMARK(BM_ViewLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ViewRender(benchmark::State& state)
{
    ensureApp();
    const double W = double(state.range(0)), H = W * 3 / 4;
    // The photo at the size an export would decode for this canvas.
    const QImage source = makePhoto(int(W * 1.5), int(W));
    for (auto _ : state) {
        // A fresh image each time, as each export draws another photo (no resampling cache hit).
        state.PauseTiming();
        const QImage photo = source.copy();
        TextBlock::clearCache();
        state.ResumeTiming();
        QImage image = renderImage(composition(photo, W, H), {W, H});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ViewRender)->Arg(336)->Arg(4096)->Unit(benchmark::kMillisecond);

// A poster-like composition whose glow (a shadow on the whole stack) falls on every leaf,
// the photo included.
void BM_ViewRenderGlow(benchmark::State& state)
{
    ensureApp();
    const double W = double(state.range(0)), H = W * 3 / 4, s = W / 4096;
    const QImage source = makePhoto(int(W * 1.5), int(W));
    for (auto _ : state) {
        state.PauseTiming();
        const QImage photo = source.copy();
        TextBlock::clearCache();
        state.ResumeTiming();
        std::vector<Node> layers{Color(Qt::black), Image(photo).resizable().scaledToFill().frame(W, H).clipped()};
        for (int i = 0; i < 5; ++i)
            layers.push_back(Text(QStringLiteral("Editorial line %1").arg(i))
                                 .font(Font{QString(), 120 * s, 700})
                                 .foregroundColor(Qt::white)
                                 .lineLimit(1)
                                 .minimumScaleFactor(0.25)
                                 .allowsTightening()
                                 .frame(W - 200 * s, std::nullopt, Alignment::leading)
                                 .position(100 * s + (W - 200 * s) / 2, (300 + 300 * i) * s));
        QImage image = renderImage(ZStack(layers).shadow(Qt::black, 10 * s), {W, H});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ViewRenderGlow)->Arg(336)->Arg(4096)->Unit(benchmark::kMillisecond);

// Drawing the photo alone at 4096, for comparison with the whole render.
void BM_ViewRenderPhotoOnly(benchmark::State& state)
{
    ensureApp();
    const double W = 4096, H = 3072;
    const QImage source = makePhoto(int(W * 1.5), int(W));
    for (auto _ : state) {
        state.PauseTiming();
        const QImage photo = source.copy();
        state.ResumeTiming();
        QImage image = renderImage(Image(photo).resizable().scaledToFill().frame(W, H).clipped(), {W, H});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ViewRenderPhotoOnly)->Unit(benchmark::kMillisecond);

} // namespace

// Fitting one line of N characters that must be shrunk, tightened and then cut (a hostile
// metadata text): the cost should grow as N log N, not N².
void BM_FitLongLine(benchmark::State& state)
{
    ensureApp();
    const Node text = Text(QString(int(state.range(0)), QLatin1Char('L')))
                          .font(Font{QString(), 36, 400})
                          .lineLimit(1)
                          .minimumScaleFactor(0.3)
                          .allowsTightening(true)
                          .frame(1200, std::nullopt);
    for (auto _ : state) {
        TextBlock::clearCache();
        benchmark::DoNotOptimize(layout(text, QSizeF(1200, 200)));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FitLongLine)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMillisecond);
