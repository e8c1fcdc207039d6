#pragma once

// The view engine: a declarative node tree, laid out by proposal and choice, painted with
// QPainter. Include this one header.
//
//   using namespace borealith::view;
//   const Font caption{u"Barlow"_s, 42 * s, 400};
//   Node card = ZStack({
//       Color(Qt::white),
//       photo.padding(EdgeInsets{100 * s, 100 * s, 400 * s, 100 * s}),
//       Text(location).font(caption).foregroundColor(QColor("#000000"))
//           .lineLimit(1).minimumScaleFactor(0.4)
//           .frame(std::max(W - 200 * s, 1.0), std::nullopt, Alignment::leading)
//           .position(W / 2, H - 200 * s),
//   });
//   LayoutResult frames = layout(card, {W, H});      // pure: the frame of every node
//   QImage image = renderImage(card, {W, H});        // 1 point = 1 pixel
//   Json dump = layoutDump(frames);                  // geometry for tests
//
// Layout follows the usual negotiation: a parent proposes a size (absent = ideal, 0 = minimum,
// infinity = maximum), the child chooses its size, the parent places it.

#include "view/Effects.h"
#include "view/Environment.h"
#include "view/Font.h"
#include "view/Geometry.h"
#include "view/GeometryReader.h"
#include "view/Gradient.h"
#include "view/HitTest.h"
#include "view/Image.h"
#include "view/Layout.h"
#include "view/LayoutDump.h"
#include "view/Node.h"
#include "view/Render.h"
#include "view/Shapes.h"
#include "view/Stacks.h"
#include "view/Text.h"
