#pragma once

#include <QString>

#include <map>

namespace tarvelo {

// Small tables for the cases the demo price list does not show: a duplicated platform and CPU
// model, a mainboard sold under two platforms at two prices, a platform without mainboards, a
// stored price with decimals, words and zero for prices, and empty cells. Picture addresses start
// with `pictureOrigin`.
inline std::map<QString, QString> DiyFixtureTables(
    const QString& pictureOrigin = QStringLiteral("http://pictures")) {
  std::map<QString, QString> tables = {
      {QStringLiteral("平台表"), QStringLiteral("平台\nP1\nP2\n\nP3\nP1\n")},
      {QStringLiteral("数据库表"), QStringLiteral("平台,品牌,型号,保修,单价,图片地址\n"
                                                  "P1,华硕,M1,3年,899,http://pictures/m1.png\n"
                                                  "P2,华硕,M1,2年,999,http://pictures/m1-p2.png\n"
                                                  "P1,技嘉,G1,3年,询价,http://pictures/broken.png\n"
                                                  "P1,华硕,M2,3年,0,\n"
                                                  "P1,华硕,M1,1年,555,\n"
                                                  "P2,微星,S1,3年,,\n")},
      {QStringLiteral("CPU表"), QStringLiteral("平台,型号,保修,单价\n"
                                               "P1,X,3年,699\n"
                                               "P1,X,1年,599\n"
                                               "P1,Y,3年,100.5\n"
                                               "P2,Z,3年,200.7\n")},
      {QStringLiteral("显卡表"), QStringLiteral("品牌,型号,保修,单价,图片地址\n"
                                                "七彩虹,C1,3年,1299.00,http://pictures/c1.png\n"
                                                "影驰,Y1,3年,999,\n"
                                                "七彩虹,C1,1年,1,\n"
                                                "七彩虹,C2,3年,0,\n")},
  };
  for (auto& [table, csv] : tables) csv.replace(QStringLiteral("http://pictures"), pictureOrigin);
  return tables;
}

}  // namespace tarvelo
