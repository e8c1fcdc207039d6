/*
 * Lets assistive technologies read the stage's zoom as text or as a number, and set it. Qt asks
 * the registered factory for an object's interface; the factory answers for stages only, and what
 * it returns reads the stage anew at each call, keeping no zoom of its own.
 */
#include "framing/views/StageAccessibility.h"

#include "framing/views/StageMetrics.h"
#include "framing/views/StageView.h"
#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include <mutex>

namespace borealith::framing {

namespace {

class StageAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit StageAccessible(StageView* stage) : QAccessibleWidget(stage, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) return stageZoomText(stage()->zoomScale(), stage()->language());
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt reaches the value interface only through this cast. The static_cast matters because
        // that interface is the second base, at another address than `this`, and a void pointer
        // loses the type.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return percent(stage()->zoomScale()); }
    void setCurrentValue(const QVariant& value) override
    {
        // Percent in, factor out: 250 sets a zoom of 2.5. Ignored while the stage is not
        // presented.
        if (stage()->isPresented()) stage()->setZoom(value.toDouble() / 100);
    }
    QVariant maximumValue() const override { return percent(StageMetrics::kMaxZoom); }
    QVariant minimumValue() const override { return percent(StageMetrics::kMinZoom); }
    QVariant minimumStepSize() const override { return 0; }

private:
    // Cuts the fraction off, as `stageZoomText` does, so number and text agree: 2.509 is 250 in
    // both.
    static int percent(double zoom) { return int(zoom * 100); }
    StageView* stage() const { return static_cast<StageView*>(widget()); }
};

QAccessibleInterface* stageFactory(const QString&, QObject* object)
{
    auto* stage = qobject_cast<StageView*>(object);
    // Null for other objects lets Qt go on to its other factories.
    return stage ? new StageAccessible(stage) : nullptr;
}

} // namespace

void installStageAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(stageFactory); });
}

QString stageZoomText(double zoom, l10n::AppLanguage language)
{
    if (zoom > StageMetrics::kZoomedThreshold) return QStringLiteral("%1%").arg(int(zoom * 100));
    return l10n::AppL10n::string(QStringLiteral("适合窗口"), language);
}

} // namespace borealith::framing
