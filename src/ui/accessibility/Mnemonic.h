#pragma once

// A menu title with its access key: Alt and the letter open the menu. The letter is marked
// where the title has it ("&File"), else added after it in brackets as Linux desktops write it
// in Chinese ("文件(&F)"); an ampersand of the title itself stays one.
//
//   menu->setTitle(ui::withMnemonic(AppL10n::string("文件", language), 'F'));

#include <QString>

namespace borealith::ui {

QString withMnemonic(const QString& title, char letter);

} // namespace borealith::ui
