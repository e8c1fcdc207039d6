/*
 * Builds the inspector section with the frame width slider and the paper colour row, leaving out
 * whichever the preset has no use for. `pictureSection` returns a description: its closures create
 * a `PaperRow` and later bring it up to date from a context copied into them. Edits go to the
 * session, from the slider and the colour well through bindings, from the swatches through click
 * handlers. All of these keep a bare session pointer, so the session has to outlive them.
 */
#include "framing/inspector/FrameSections.h"

#include "framemodel/FramePaperSwatch.h"
#include "framemodel/FrameTemplateTraits.h"
#include "framing/inspector/ColorControls.h"
#include "ui/look/InspectorStyle.h"
#include "framing/inspector/Rows.h"
#include "ui/controls/ColorSwatch.h"

#include <QHBoxLayout>
#include <QLabel>

namespace borealith::framing::inspector {

using framemodel::FramePaperSwatch;
using framemodel::FrameWidthControl;

ui::Binding<QColor> backgroundColorBinding(FramingSession* session)
{
    return {[session] { return colorFromStoredHex(session->configuration().currentOptions().backgroundColor); },
            [session](const QColor& color) {
                const QString hex = hexFromColor(color);
                // Compared as text with the stored code, so a well that reports the colour already
                // set does not write to the session again.
                if (hex != session->configuration().currentOptions().backgroundColor)
                    session->setBackgroundColorHex(hex);
            }};
}

namespace {

constexpr int kCodeWidth = 56;

// Swatches, the colour well and the colour code.
class PaperRow : public QWidget {
public:
    explicit PaperRow(const QString& wellTitle)
        : m_row(new QHBoxLayout(this)),
          m_well(new ColorWell(wellTitle, this)),
          m_code(new QLabel(this))
    {
        m_row->setContentsMargins(0, 0, 0, 0);
        m_row->setSpacing(4);
        m_row->addWidget(m_well);
        m_row->addWidget(m_code);
        m_code->setFont(ui::InspectorStyle::monospacedFont(10.5));
        // The whole code in sight: a row too narrow for it puts the swatches under its title.
        m_code->setFixedWidth(kCodeWidth);
        m_code->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::InspectorStyle::setTextRole(m_code, ui::InspectorStyle::TextRole::secondary);
    }

    // Runs on every refresh. The buttons are rebuilt only when the list of hexes changes, so an
    // ordinary refresh keeps them, with their focus and hover state; colours, chosen marks and the
    // code are set anew each time.
    void apply(const InspectorContext& context)
    {
        FramingSession* session = context.session;
        const QString current = context.options().backgroundColor;
        const std::vector<FramePaperSwatch> swatches = FramePaperSwatch::swatches(context.preset());
        bool same = swatches.size() == m_swatches.size();
        // The object name doubles as the button's identity. Sizes are compared first, which keeps
        // the index within both lists.
        for (size_t i = 0; same && i < swatches.size(); ++i)
            same = m_swatches[i]->objectName() == "paper-" + swatches[i].hex;
        if (!same) {
            // Deleting a button also takes it out of the layout; the vector is then cleared
            // because its pointers are dead.
            for (ui::ColorSwatch* button : m_swatches) delete button;
            m_swatches.clear();
            for (size_t i = 0; i < swatches.size(); ++i) {
                const FramePaperSwatch& swatch = swatches[i];
                auto* button = inspectorSwatch(this);
                button->setObjectName(QStringLiteral("paper-") + swatch.hex);
                button->setAccessibleName(context.tr(swatch.name));
                button->setToolTip(context.tr(swatch.name));
                // Swatches fill the places from 0 and push the rest along: with three, the well
                // ends up at 3 and the code at 4.
                m_row->insertWidget(int(i), button);
                button->stackUnder(m_well); // read before the well and the code, as shown
                // The hex is copied into the handler because `swatches` ends with this call.
                QObject::connect(button, &QAbstractButton::clicked, button,
                                 [session, hex = swatch.hex] { session->setBackgroundColorHex(hex); });
                m_swatches.push_back(button);
            }
        }
        // Both lists have the same length here, whether the buttons were kept or rebuilt.
        for (size_t i = 0; i < swatches.size(); ++i) {
            m_swatches[i]->setColor(colorFromStoredHex(swatches[i].hex));
            m_swatches[i]->setChosen(framemodel::hexColorsMatch(current, swatches[i].hex));
        }
        m_well->setBinding(backgroundColorBinding(session));
        m_code->setText(current.toUpper());
        m_code->setAccessibleName(current.toUpper());
    }

private:
    QHBoxLayout* m_row;
    ColorWell* m_well;
    QLabel* m_code;
    std::vector<ui::ColorSwatch*> m_swatches;
};

} // namespace

std::optional<SectionSpec> pictureSection(const InspectorContext& context)
{
    FramingSession* session = context.session;
    const FrameWidthControl kind = session->frameWidthKind();
    const bool paper = showsPaper(context.preset());
    if (kind == FrameWidthControl::none && !paper) return std::nullopt;

    SectionSpec section{QStringLiteral("picture"), context.tr(L10N_KEY("画面"))};
    if (kind != FrameWidthControl::none) {
        const bool bar = kind == FrameWidthControl::bottomBar;
        // A bottom bar runs from 2 to 22 percent, a border from 0 to 18, so only the border can be
        // taken down to nothing.
        const ui::SliderSpec spec{bar ? context.tr(L10N_KEY("底栏高度")) : context.tr(L10N_KEY("边框宽度")),
                                  bar ? 2.0 : 0.0,
                                  bar ? 22.0 : 18.0,
                                  1,
                                  0,
                                  QStringLiteral("%"),
                                  QStringLiteral("frame-width-slider")};
        ui::Binding<double> width{[session] { return session->frameWidthPercent(); },
                                  [session](double percent) {
                                      if (percent != session->frameWidthPercent())
                                          session->setFrameWidthPercent(percent);
                                  }};
        ViewSpec row = sliderRow(spec, width);
        row.key = QStringLiteral("slider:frame-width"); // one row whichever title it shows
        section.rows.push_back(row);
    }
    if (paper) {
        const QString wellTitle = context.tr(L10N_KEY("自定义背景"));
        // The cast relies on the widget being the one made by the create closure beside it.
        section.rows.push_back(labeledRow(
            QStringLiteral("paper"), context.tr(L10N_KEY("底色")), [wellTitle] { return new PaperRow(wellTitle); },
            [context](QWidget* w) { static_cast<PaperRow*>(w)->apply(context); }));
    }
    return section;
}

} // namespace borealith::framing::inspector
