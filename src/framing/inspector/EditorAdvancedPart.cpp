/*
 * Builds three pieces of the editor as specs: chips that write a uniform padding, a disclosure
 * toggle, and a reset button behind a confirmation. A spec pairs a function that makes the widget
 * with one that refreshes it; the click handlers of the chips and the reset button are attached on
 * refresh. The disclosure and reset handlers reach the editor through a weak pointer and do
 * nothing once it is gone. Both sections call shared_from_this, so a shared pointer has to own the
 * editor before they are built.
 */
#include "framing/inspector/EditorParts.h"

#include "framing/inspector/Chips.h"
#include "framing/inspector/TemplateOptionsEditor.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>

namespace borealith::framing::inspector {

namespace {

SectionSpec section(const QString& key, const QString& header, std::vector<ViewSpec> rows)
{
    return {key, header, QString(), std::move(rows)};
}

} // namespace

ViewSpec quickWidthButtons(const EditorContext& c)
{
    const OptionsBinding options = c.options;
    const std::vector<std::pair<QString, double>> presets{{c.tr(L10N_KEY("无")), 0},
                                                          {c.tr(L10N_KEY("窄")), 50},
                                                          {c.tr(L10N_KEY("标准")), 100},
                                                          {c.tr(L10N_KEY("宽")), 200}};
    return {QStringLiteral("quick-widths"),
            [presets] {
                auto* group = new QWidget;
                auto* row = new QHBoxLayout(group);
                row->setContentsMargins(0, 0, 0, 0);
                row->setSpacing(4);
                for (const auto& [title, value] : presets) {
                    // Compact chips: four of them fit beside each other in the narrowest column.
                    auto* button = new ChipButton(title, QString(), group);
                    button->setAccessibleName(title);
                    // The value travels on the button: the refresh function finds the chips and
                    // reads it back. A click on the third chip thus calls
                    // setUniformPadding(options, 100).
                    button->setProperty("paddingValue", value);
                    row->addWidget(button);
                }
                row->addStretch(1);
                return group;
            },
            [options](QWidget* group) {
                for (auto* button : group->findChildren<QAbstractButton*>()) {
                    // A refresh can run again on the same widget. Without this, one click would
                    // also run the handlers of earlier refreshes, with their older bindings. The
                    // two nulls drop any receiver of clicked, including one connected elsewhere.
                    QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
                    const double value = button->property("paddingValue").toDouble();
                    QObject::connect(button, &QAbstractButton::clicked, button,
                                     [options, value] { setUniformPadding(options, value); });
                }
            }};
}

SectionSpec advancedDisclosureSection(const EditorContext& c)
{
    const std::weak_ptr<TemplateOptionsEditor> editor = c.editor->shared_from_this();
    // Read once, while the section is built: the spoken state below keeps this value until the
    // next build, whereas the binding asks the editor on each call.
    const bool open = c.editor->showsAdvancedDisclosure();
    ui::Binding<bool> expanded{[editor] {
                                   auto e = editor.lock();
                                   return e && e->showsAdvancedDisclosure();
                               },
                               [editor](bool on) {
                                   if (auto e = editor.lock()) e->setShowsAdvancedDisclosure(on);
                               }};
    ViewSpec row = optionToggle(c, L10N_KEY("高级参数"), expanded, QStringLiteral("template-options-advanced"));
    const QString state = open ? c.tr(L10N_KEY("已展开")) : c.tr(L10N_KEY("已收起"));
    const QString hint = c.tr(L10N_KEY("高级参数不会影响常用控件的即时预览"));
    // The toggle's own refresh is copied before row.update is replaced and runs first, so the
    // description set here is the one that stays.
    row.update = [update = row.update, state, hint](QWidget* w) {
        update(w);
        w->setAccessibleDescription(state + QStringLiteral(". ") + hint);
    };
    return section(QStringLiteral("advanced-disclosure"), QString(), {row});
}

SectionSpec resetSection(const EditorContext& c)
{
    const std::weak_ptr<TemplateOptionsEditor> editor = c.editor->shared_from_this();
    const QString title = c.tr(L10N_KEY("恢复此模板默认值"));
    const QString question = c.tr(L10N_KEY("恢复此模板默认值？"));
    const QString message = c.tr(L10N_KEY("当前模板的留白、排版、颜色与文字参数都会被重置为默认。"));
    const QString confirm = c.tr(L10N_KEY("恢复默认值"));
    const QString cancel = c.tr(L10N_KEY("取消"));
    return section(QStringLiteral("reset"), QString(),
                   {{QStringLiteral("reset-button"),
                     [] {
                         auto* button = new QPushButton;
                         button->setObjectName(QStringLiteral("template-options-reset"));
                         return button;
                     },
                     [=](QWidget* w) {
                         auto* button = static_cast<QPushButton*>(w);
                         button->setText(title);
                         button->setAccessibleName(title);
                         QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
                         QObject::connect(button, &QPushButton::clicked, button, [=] {
                             auto* box = new QMessageBox(QMessageBox::Warning, question, question,
                                                         QMessageBox::NoButton, button->window());
                             box->setInformativeText(message);
                             box->setWindowModality(Qt::WindowModal);
                             // open() returns at once, so the box lives on the heap and frees
                             // itself on closing; the answer arrives through buttonClicked.
                             box->setAttribute(Qt::WA_DeleteOnClose);
                             QPushButton* yes = box->addButton(confirm, QMessageBox::DestructiveRole);
                             box->addButton(cancel, QMessageBox::RejectRole);
                             // The buttons are custom ones, so the answer is told by pointer.
                             // Cancel changes nothing, nor does Escape, which Qt maps to the sole
                             // button with the reject role. The editor is locked on the answer, as
                             // it may go away while the question is showing.
                             QObject::connect(box, &QMessageBox::buttonClicked, box, [editor, yes](QAbstractButton* b) {
                                 if (b != yes) return;
                                 if (auto e = editor.lock()) e->resetTemplateOptions();
                             });
                             box->open();
                         });
                     }}});
}

} // namespace borealith::framing::inspector
