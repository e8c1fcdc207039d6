/*
 * Lays out labeled controls and ties a switch and a text field to bindings. User changes go out
 * through the binding's set function, while setBinding pulls the current value in with signals
 * blocked, so a refresh is not mistaken for an edit. A binding may lack a set function, but its
 * get function is called unconditionally and must exist.
 */
#include "framing/inspector/RowWidgets.h"

#include "framing/inspector/InspectorStyle.h"
#include "ui/KeptTextLabel.h"
#include "ui/WrappingLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace borealith::framing::inspector {

LabeledRow::LabeledRow(const QString& title, QWidget* content, QWidget* parent)
    : QWidget(parent),
      m_label(new ui::KeptTextLabel(this)),
      m_content(content)
{
    QHBoxLayout* row = style::rowLayout(this, m_label);
    // Tests the expand bit rather than one policy, so both Expanding and MinimumExpanding content
    // fills the row; other content is pushed to the right edge.
    if (content->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) {
        row->addWidget(content, 1, Qt::AlignVCenter); // a field that takes the rest of the row
    } else {
        row->addStretch(1);
        row->addWidget(content, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Screen readers announce the control with its label.
    m_label->setBuddy(content);
    setTitle(title);
}

void LabeledRow::setTitle(const QString& title)
{
    m_title = title;
    style::setRowTitle(m_label, title);
    setAccessibleName(title);
    // Content that already has its own accessible name keeps it.
    if (m_content->accessibleName().isEmpty()) m_content->setAccessibleName(title);
}

QString LabeledRow::title() const
{
    return m_title;
}

ToggleRow::ToggleRow(const QString& title, const QString& identifier, QWidget* parent)
    : QWidget(parent),
      m_label(new ui::WrappingLabel(this)),
      m_switch(new ui::Switch(ui::Switch::Size::mini, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    style::setTextRole(m_label, style::TextRole::secondary);
    row->addWidget(m_label, 1);
    row->addSpacing(8);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    if (!identifier.isEmpty()) m_switch->setObjectName(identifier);
    setTitle(title);
    connect(m_switch, &QAbstractButton::toggled, this, [this](bool on) {
        if (m_binding.set) m_binding.set(on);
    });
}

void ToggleRow::setTitle(const QString& title)
{
    // With a line spacing of 16 the limit is 16 * 2 + 2 = 34 pixels.
    m_label->setText(title);
    // Two lines at most: the label may wrap once.
    m_label->setMaximumHeight(m_label->fontMetrics().lineSpacing() * 2 + 2);
    m_switch->setAccessibleName(title);
    setAccessibleName(title);
}

QString ToggleRow::title() const
{
    return m_label->text();
}

void ToggleRow::setBinding(ui::Binding<bool> binding)
{
    m_binding = std::move(binding);
    // setChecked emits toggled when the state changes, which would write the value just read
    // straight back through m_binding.
    const QSignalBlocker blocker(m_switch);
    m_switch->setChecked(m_binding.get());
    m_switch->update();
}

BoundLineEdit::BoundLineEdit(QWidget* parent) : QLineEdit(parent)
{
    style::applyFieldChrome(this);
    // textEdited fires for user input but not for setText, so loading a value never calls set.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_binding.set) m_binding.set(text);
    });
}

void BoundLineEdit::setBinding(ui::Binding<QString> binding)
{
    m_binding = std::move(binding);
    const QString value = m_binding.get();
    // setText moves the cursor to the end and clears the selection, so an unchanged value is left
    // alone; otherwise a refresh while typing mid-text would make the cursor jump.
    if (value == text()) return;
    const QSignalBlocker blocker(this);
    setText(value);
}

} // namespace borealith::framing::inspector
