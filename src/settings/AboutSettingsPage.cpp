/*
 * Builds the whole page in the constructor, as two cards of rows and links. Link targets are
 * looked up by MakerPage through makerWebAddress, so no address is spelled out here. Nothing on
 * the page follows later changes: the version and the texts are read once, while it is built.
 */
#include "settings/AboutSettingsPage.h"

#include "l10n/AppL10n.h"
#include "appcore/MakerWebAddresses.h"
#include "ui/controls/SectionCard.h"
#include "settings/form/LinkButton.h"
#include "settings/form/SymbolLabel.h"
#include "updates/VersionStore.h"

namespace borealith::settings {

using appcore::MakerPage;
using appcore::makerWebAddress;

AboutSettingsPage::AboutSettingsPage(SettingsContext context, QWidget* parent) : SettingsPage(context, parent)
{
    ui::SectionCard* about = addSection();
    // The object name gives the label a fixed handle that does not depend on the interface
    // language.
    auto* version = new ToneLabel(m_context.versionStore.currentVersion(), ToneLabel::Tone::secondary, 13);
    version->setObjectName(QStringLiteral("about-version"));
    version->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    about->addRow(text(L10N_KEY("版本")), version);
    about->addWidget(new LinkButton(QStringLiteral("list.bullet.rectangle"), text(L10N_KEY("更新日志")),
                                    makerWebAddress(MakerPage::changelog)));
    about->addWidget(
        new LinkButton(QStringLiteral("book"), text(L10N_KEY("使用指南")), makerWebAddress(MakerPage::guides)));

    // This card makes statements to the user about uploads and folder access, so a change in how
    // the app treats photos or folders has to be reflected in these texts.
    ui::SectionCard* privacy = addSection(L10N_KEY("隐私"));
    privacy->addWidget(new SymbolLabel(QStringLiteral("lock.shield"), text(L10N_KEY("照片、目录路径与 EXIF 不会上传")),
                                       ToneLabel::Tone::positive));
    auto* folders = new ToneLabel(text(L10N_KEY("目录由你在文件选择器中选择，随时可以从图库中移除。")),
                                  ToneLabel::Tone::secondary, 11);
    // Without wrapping, this long sentence would ask for its full width on one line.
    folders->setWordWrap(true);
    privacy->addWidget(folders);
    privacy->addWidget(new LinkButton(QStringLiteral("doc.text"), text(L10N_KEY("隐私政策")),
                                      makerWebAddress(MakerPage::privacyPolicy)));
    privacy->addWidget(new LinkButton(QStringLiteral("doc.plaintext"), text(L10N_KEY("服务条款")),
                                      makerWebAddress(MakerPage::termsOfService)));
    privacy->addWidget(new LinkButton(QStringLiteral("questionmark.circle"), text(L10N_KEY("联系支持")),
                                      makerWebAddress(MakerPage::support)));
}

} // namespace borealith::settings
