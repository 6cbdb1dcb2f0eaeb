/*
 * Holds a fixed table of names and one-line descriptions in English, German and Chinese, and
 * writes two JSON files per language from it. writePartTexts is the way in: for each language it
 * walks the given parts, finds each part's row, gathers names and descriptions in two ordered
 * objects and hands them to writeTable. A language picks its columns through pointers to members,
 * so one loop serves all three. The parts decide what is written and in which order, while the
 * table only answers lookups. A part without a row ends the run before the first file is touched.
 */
#include "PartTexts.h"

#include <fstream>
#include <iostream>
#include <map>

namespace partgen {

namespace {

// One table row, filled by position: three names, then three descriptions, each group in the order
// English, German, Chinese. All six members share one type, so strings in the wrong order still
// compile and end up under the wrong language. In the "cube" row "Würfel" stands second and so
// becomes de. A row with fewer than six strings also compiles, but leaves its last pointers null,
// and a null pointer must not be turned into a JSON string.
struct Texts {
  // These point at string literals, which live as long as the program, so a row owns nothing and
  // can be copied freely.
  const char* en;
  const char* de;
  const char* zh;
  // The descriptions start at the fourth position. A name column for another language would go
  // above this line and push them all back by one, so each row of the table would have to change
  // together with the struct.
  const char* infoEn;
  const char* infoDe;
  const char* infoZh;
};

// Names and one-line descriptions, keyed by template name.
const std::map<std::string, Texts>& texts() {
  // Built on the first call and then kept until the program ends, so later calls cost only the
  // lookup. Keys must equal the template name exactly, including case. The order of the rows has
  // no effect on the files, since nothing walks the map, and a row whose name is not among the
  // given parts is simply not written. Two rows with the same key would compile, but only one of
  // them would be kept. The strings have to reach the program as UTF-8, because the JSON writer
  // throws on invalid UTF-8.
  static const std::map<std::string, Texts> table = {
      {"cube", {"Cube", "Würfel", "方块", "A plain block of one cell.", "Ein einfacher Block von einer Zelle.", "一格大小的普通方块。"}},
      {"ship_front_1_1", {"Small raked bow", "Kleiner Steilbug", "小型斜船头", "A sharp bow for size-1 hulls.", "Ein scharfer Bug für Rümpfe der Größe 1.", "适用于1号船体的尖船头。"}},
      {"ship_front_1_2", {"Small round bow", "Kleiner Rundbug", "小型圆船头", "A round bow with a bulb, for size-1 hulls.", "Ein runder Bug mit Wulst für Rümpfe der Größe 1.", "带球鼻的圆船头，适用于1号船体。"}},
      {"ship_front_2_1", {"Raked bow", "Steilbug", "斜船头", "A sharp bow for size-2 hulls.", "Ein scharfer Bug für Rümpfe der Größe 2.", "适用于2号船体的尖船头。"}},
      {"ship_front_2_2", {"Round bow", "Rundbug", "圆船头", "A round bow with a bulb, for size-2 hulls.", "Ein runder Bug mit Wulst für Rümpfe der Größe 2.", "带球鼻的圆船头，适用于2号船体。"}},
      {"ship_front_2_3", {"Tug bow", "Schlepperbug", "拖船船头", "A blunt bow with a fender, for size-2 hulls.", "Ein stumpfer Bug mit Fender für Rümpfe der Größe 2.", "带护舷的钝船头，适用于2号船体。"}},
      {"ship_front_3_1", {"Large raked bow", "Großer Steilbug", "大型斜船头", "A sharp bow for size-3 hulls.", "Ein scharfer Bug für Rümpfe der Größe 3.", "适用于3号船体的尖船头。"}},
      {"ship_front_3_2", {"Large round bow", "Großer Rundbug", "大型圆船头", "A round bow with a bulb, for size-3 hulls.", "Ein runder Bug mit Wulst für Rümpfe der Größe 3.", "带球鼻的圆船头，适用于3号船体。"}},
      {"ship_front_3_3", {"Large tug bow", "Großer Schlepperbug", "大型拖船船头", "A blunt bow with a fender, for size-3 hulls.", "Ein stumpfer Bug mit Fender für Rümpfe der Größe 3.", "带护舷的钝船头，适用于3号船体。"}},
      {"ship_body_1", {"Small hull section", "Kleines Rumpfstück", "小型船体", "A straight hull section of size 1 with bulwarks.", "Ein gerades Rumpfstück der Größe 1 mit Schanzkleid.", "带舷墙的1号直船体段。"}},
      {"ship_body_2", {"Hull section", "Rumpfstück", "船体", "A straight hull section of size 2 with bulwarks.", "Ein gerades Rumpfstück der Größe 2 mit Schanzkleid.", "带舷墙的2号直船体段。"}},
      {"ship_body_3", {"Large hull section", "Großes Rumpfstück", "大型船体", "A straight hull section of size 3 with bulwarks.", "Ein gerades Rumpfstück der Größe 3 mit Schanzkleid.", "带舷墙的3号直船体段。"}},
      {"ship_stern_1_1", {"Small transom stern", "Kleines Spiegelheck", "小型方船尾", "A flat-ended stern for size-1 hulls.", "Ein flaches Heck für Rümpfe der Größe 1.", "适用于1号船体的方尾。"}},
      {"ship_stern_2_1", {"Transom stern", "Spiegelheck", "方船尾", "A flat-ended stern for size-2 hulls.", "Ein flaches Heck für Rümpfe der Größe 2.", "适用于2号船体的方尾。"}},
      {"ship_stern_2_2", {"Cruiser stern", "Kreuzerheck", "巡洋舰船尾", "A rounded stern for size-2 hulls.", "Ein rundes Heck für Rümpfe der Größe 2.", "适用于2号船体的圆尾。"}},
      {"ship_stern_2_3", {"Stern with skeg", "Heck mit Skeg", "带尾鳍的船尾", "A transom stern with a keel fin, for size-2 hulls.", "Ein Spiegelheck mit Kielflosse für Rümpfe der Größe 2.", "带龙骨鳍的方尾，适用于2号船体。"}},
      {"cube_chamfer_1", {"Chamfered cube", "Gefaster Würfel", "切角方块", "A cube with one edge cut off.", "Ein Würfel mit einer abgeschrägten Kante.", "切去一条棱的方块。"}},
      {"cube_chamfer_2", {"Wedge", "Keil", "楔形块", "A cube cut along its diagonal.", "Ein diagonal geteilter Würfel.", "沿对角线切开的方块。"}},
      {"cube_chamfer_3", {"Roof block", "Dachblock", "屋顶块", "A cube with both top edges cut off.", "Ein Würfel mit zwei abgeschrägten Oberkanten.", "切去两条上棱的方块。"}},
      {"cube_chamfer_4", {"Octagonal block", "Achteckblock", "八角块", "A cube with its four upright edges cut off.", "Ein Würfel mit vier abgeschrägten senkrechten Kanten.", "切去四条竖棱的方块。"}},
      {"cube_chamfer_5", {"Frustum", "Pyramidenstumpf", "棱台", "A block that narrows towards its top.", "Ein Block, der nach oben schmaler wird.", "向上收窄的方块。"}},
      {"cube_chamfer_6", {"Pyramid", "Pyramide", "金字塔", "A square pyramid.", "Eine quadratische Pyramide.", "四棱锥。"}},
      {"cube_chamfer_7", {"Quarter round", "Viertelrund", "四分之一圆柱", "A quarter of a cylinder.", "Ein Viertel eines Zylinders.", "四分之一圆柱。"}},
      {"cube_chamfer_8", {"Long wedge", "Langer Keil", "长楔形块", "A gentle slope two cells long.", "Eine flache Rampe von zwei Zellen Länge.", "两格长的缓坡。"}},
      {"cube_chamfer_9", {"Fillet block", "Hohlkehlblock", "内圆角块", "A block with a hollow rounded corner.", "Ein Block mit einer runden Hohlkehle.", "带凹圆角的方块。"}},
      {"cube_chamfer_10", {"Bevelled block", "Facettenblock", "倒角方块", "A block with every edge bevelled.", "Ein Block mit abgeschrägten Kanten ringsum.", "所有棱都倒角的方块。"}},
      {"cylinder_1_6", {"Hexagonal prism", "Sechskantprisma", "六棱柱", "A six-sided column one cell across.", "Eine sechseckige Säule von einer Zelle Breite.", "直径一格的六棱柱。"}},
      {"cylinder_2_12", {"Cylinder", "Zylinder", "圆柱", "A cylinder two cells across.", "Ein Zylinder von zwei Zellen Durchmesser.", "直径两格的圆柱。"}},
      {"cylinder_3_16", {"Large cylinder", "Großer Zylinder", "大圆柱", "A cylinder three cells across.", "Ein Zylinder von drei Zellen Durchmesser.", "直径三格的圆柱。"}},
      {"window_1", {"Porthole", "Bullauge", "舷窗", "A round window with a frame.", "Ein rundes Fenster mit Rahmen.", "带框的圆窗。"}},
      {"window_2", {"Square window", "Viereckfenster", "方窗", "A square pane with a frame.", "Eine viereckige Scheibe mit Rahmen.", "带框的方形窗。"}},
      {"window_3", {"Bridge windows", "Brückenfenster", "舰桥窗", "A row of three slanted bridge windows.", "Eine Reihe von drei schrägen Brückenfenstern.", "一排三扇倾斜的舰桥窗。"}},
      {"window_4", {"Cabin", "Kabine", "船舱", "A deck cabin with windows all round.", "Eine Deckskabine mit Fenstern ringsum.", "四周有窗的甲板舱。"}},
      {"window_4_floor", {"Cabin floor", "Kabinenboden", "船舱地板", "The floor plate under a cabin.", "Die Bodenplatte unter einer Kabine.", "船舱下的地板。"}},
      {"window_4_head", {"Cabin roof", "Kabinendach", "船舱顶", "The roof on top of a cabin, with a visor.", "Das Dach einer Kabine mit Blende.", "带遮檐的船舱顶。"}},
      {"turret_1", {"Deck gun", "Deckgeschütz", "甲板炮", "A turret with one barrel.", "Ein Turm mit einem Rohr.", "单管炮塔。"}},
      {"ship_decorate_1", {"Funnel", "Schornstein", "烟囱", "A raked ship's funnel.", "Ein geneigter Schiffsschornstein.", "倾斜的船用烟囱。"}},
      {"ship_decorate_2", {"Mast", "Mast", "桅杆", "A mast with yards and a radar.", "Ein Mast mit Rahen und Radar.", "带横桁和雷达的桅杆。"}},
      {"propeller_1", {"Ship propeller", "Schiffsschraube", "船用螺旋桨", "A three-bladed screw that pushes the ship.", "Eine dreiflügelige Schraube, die das Schiff antreibt.", "推动船只的三叶螺旋桨。"}},
      {"rudder_1", {"Rudder", "Ruder", "舵", "A ship's rudder on its stock.", "Ein Schiffsruder an seinem Schaft.", "带舵杆的船舵。"}},
      {"sphere_half", {"Dome", "Kuppel", "半球", "Half a sphere.", "Eine Halbkugel.", "半个球体。"}},
      {"sphere_14_18", {"Sphere", "Kugel", "球", "A ball one cell across.", "Eine Kugel von einer Zelle Durchmesser.", "直径一格的球。"}},
      {"cylinder_half_18", {"Half cylinder", "Halbzylinder", "半圆柱", "A cylinder cut lengthwise in half.", "Ein längs halbierter Zylinder.", "纵向切半的圆柱。"}},
      {"cube_sub_bridge_1", {"Sail", "Turm", "指挥塔", "The conning tower of a submarine.", "Der Turm eines U-Boots.", "潜艇的指挥塔。"}},
      {"cube_sub_bridge_2", {"Sloped sail", "Schräger Turm", "斜面指挥塔", "A conning tower with sloped ends.", "Ein Turm mit schrägen Enden.", "两端倾斜的指挥塔。"}},
      {"cube_sub_bridge_3", {"Sail bridge", "Turmbrücke", "指挥塔舰桥", "The top of a tower, with a window band.", "Der Turmaufsatz mit Fensterband.", "带窗带的塔顶舰桥。"}},
      {"cube_sub_bridge_4", {"Stepped sail", "Stufenturm", "阶梯指挥塔", "A conning tower with a step.", "Ein Turm mit einer Stufe.", "带台阶的指挥塔。"}},
      {"cube_sub_bridge_5", {"Open bridge", "Offene Brücke", "开放式舰桥", "A bridge platform with low walls.", "Eine Brückenplattform mit niedrigen Wänden.", "带矮墙的舰桥平台。"}},
      {"cube_sub_bridge_5_rail_1", {"Bridge railing", "Brückengeländer", "舰桥栏杆", "A straight railing for the open bridge.", "Ein gerades Geländer für die offene Brücke.", "开放式舰桥的直栏杆。"}},
      {"cube_sub_bridge_5_rail_2", {"Curved bridge railing", "Rundes Brückengeländer", "弧形舰桥栏杆", "A curved railing for the front of the open bridge.", "Ein rundes Geländer für die Front der offenen Brücke.", "开放式舰桥前部的弧形栏杆。"}},
      {"cube_sub_bridge_6", {"Large sail", "Großer Turm", "大型指挥塔", "A tall tower with fairwater planes.", "Ein hoher Turm mit Turmrudern.", "带围壳舵的高指挥塔。"}},
      {"sphere_sub_front_1", {"Round sub bow", "Runder U-Boot-Bug", "圆形潜艇艇首", "A rounded bow for a size-3 pressure hull.", "Ein runder Bug für einen Druckkörper der Größe 3.", "适用于3号耐压艇体的圆艇首。"}},
      {"sphere_sub_front_2", {"Pointed sub bow", "Spitzer U-Boot-Bug", "尖形潜艇艇首", "A pointed bow with a sonar dome; also serves as a tail.", "Ein spitzer Bug mit Sonarkuppel; taugt auch als Heck.", "带声呐罩的尖艇首，也可作艇尾。"}},
      {"cube_sub_antenna_1", {"Antenna mast", "Antennenmast", "天线桅杆", "A raised mast with aerials.", "Ein ausfahrbarer Mast mit Antennen.", "带天线的升降桅杆。"}},
      {"propeller_2", {"Submarine screw", "U-Boot-Schraube", "潜艇螺旋桨", "A five-bladed screw with a cone hub.", "Eine fünfflügelige Schraube mit Kegelnabe.", "带锥形桨毂的五叶螺旋桨。"}},
      {"sub_rudder_1", {"Stern fin", "Heckflosse", "尾鳍", "A fixed fin with a rudder behind it.", "Eine feste Flosse mit Ruder dahinter.", "后接舵面的固定鳍。"}},
      {"sub_rudder_2", {"Stern plane", "Tiefenruder", "艉水平舵", "A swept diving plane with an end plate.", "Ein gepfeiltes Tiefenruder mit Endscheibe.", "带端板的后掠水平舵。"}},
      {"sub_rudder_3", {"Fairwater plane", "Turmruder", "围壳舵", "A small diving plane on a shaft.", "Ein kleines Tiefenruder an einer Welle.", "装在轴上的小型水平舵。"}},
      {"sub_rudder_4", {"Large rudder", "Großes Ruder", "大型舵", "A tall rudder with a hinged flap.", "Ein hohes Ruder mit Klappe.", "带铰接襟翼的高舵。"}},
      {"light_spot_1", {"Spotlight", "Scheinwerfer", "探照灯", "A fixed lamp that throws a beam.", "Eine feste Lampe mit Lichtkegel.", "投射光束的固定灯。"}},
      {"light_spot_rotate_1", {"Turning spotlight", "Drehscheinwerfer", "可旋转探照灯", "A spotlight on a turning fork.", "Ein Scheinwerfer auf einer drehbaren Gabel.", "装在旋转叉架上的探照灯。"}},
      {"light_point_1", {"Lamp", "Lampe", "灯具", "A bulb in a cage that lights all round.", "Eine Glühbirne im Käfig, die rundum leuchtet.", "装在灯笼里的全向灯泡。"}},
      {"sub_periscope_1", {"Periscope", "Periskop", "潜望镜", "A periscope tube with its head.", "Ein Periskoprohr mit Kopf.", "带镜头的潜望镜管。"}},
      {"telescope_1", {"Telescope", "Fernrohr", "望远镜", "A telescope on a stand.", "Ein Fernrohr auf einem Ständer.", "装在支架上的望远镜。"}},
      {"console_desk_1", {"Console", "Steuerpult", "控制台", "A control desk with screens and keys.", "Ein Steuerpult mit Bildschirmen und Tasten.", "带屏幕和按键的控制台。"}},
      {"cockpit_1", {"Bubble canopy", "Kuppelhaube", "球形座舱罩", "A round glass dome on a ring.", "Eine runde Glaskuppel auf einem Ring.", "装在环座上的圆形玻璃罩。"}},
      {"cockpit_2", {"Long canopy", "Lange Haube", "长座舱罩", "A streamlined glass canopy on a frame.", "Eine stromlinienförmige Glashaube auf einem Rahmen.", "装在框架上的流线型座舱罩。"}},
      {"turret_2", {"Twin turret", "Zwillingsturm", "双联炮塔", "A turret with two barrels.", "Ein Turm mit zwei Rohren.", "双管炮塔。"}},
      {"turret_3", {"Triple turret", "Drillingsturm", "三联炮塔", "A heavy turret with three barrels.", "Ein schwerer Turm mit drei Rohren.", "重型三管炮塔。"}},
      {"sub_deck_1_1", {"Small deck casing", "Kleines Oberdeck", "小型甲板", "The upper half of a size-1 hull with a walkway.", "Die obere Hälfte eines Rumpfes der Größe 1 mit Laufsteg.", "带步道的1号艇体上半部。"}},
      {"sub_deck_1_2", {"Small hatch section", "Kleines Lukenstück", "小型舱口段", "A short upper hull half with a hatch.", "Eine kurze obere Rumpfhälfte mit Luke.", "带舱口的短艇体上半部。"}},
      {"sub_deck_1_3", {"Small tapered hull", "Kleines Spitzstück", "小型收窄艇体", "An upper hull half narrowing to one end.", "Eine obere Rumpfhälfte, die sich verjüngt.", "一端收窄的艇体上半部。"}},
      {"sub_deck_2_1", {"Deck casing", "Oberdeck", "甲板", "The upper half of a size-2 hull with a walkway.", "Die obere Hälfte eines Rumpfes der Größe 2 mit Laufsteg.", "带步道的2号艇体上半部。"}},
      {"sub_deck_2_2", {"Upper hull", "Oberer Rumpf", "艇体上半部", "The plain upper half of a size-2 hull.", "Die schlichte obere Hälfte eines Rumpfes der Größe 2.", "2号艇体的普通上半部。"}},
      {"sub_deck_3_1", {"Large deck casing", "Großes Oberdeck", "大型甲板", "The upper half of a size-3 hull with a walkway.", "Die obere Hälfte eines Rumpfes der Größe 3 mit Laufsteg.", "带步道的3号艇体上半部。"}},
      {"sub_deck_3_2", {"Large upper hull", "Großer oberer Rumpf", "大型艇体上半部", "The plain upper half of a size-3 hull.", "Die schlichte obere Hälfte eines Rumpfes der Größe 3.", "3号艇体的普通上半部。"}},
      {"sub_deck_1_3_down", {"Small tapered keel", "Kleiner Spitzkiel", "小型收窄艇底", "The lower half matching the small tapered hull.", "Die passende untere Hälfte zum kleinen Spitzstück.", "与小型收窄艇体配套的下半部。"}},
      {"sub_deck_2_2_down", {"Lower hull", "Unterer Rumpf", "艇体下半部", "The lower half of a size-2 hull.", "Die untere Hälfte eines Rumpfes der Größe 2.", "2号艇体的下半部。"}},
      {"sub_deck_3_2_down", {"Large lower hull", "Großer unterer Rumpf", "大型艇体下半部", "The lower half of a size-3 hull.", "Die untere Hälfte eines Rumpfes der Größe 3.", "3号艇体的下半部。"}},
      {"light_spot_decorate_1", {"Navigation lamp", "Positionslampe", "航行灯", "A small glowing dome lamp.", "Eine kleine leuchtende Kuppellampe.", "发光的小型圆顶灯。"}},
      {"clinder_cut_1", {"Cut cylinder", "Ausgeschnittener Zylinder", "切口圆柱", "A cylinder with a quarter cut away.", "Ein Zylinder, dem ein Viertel fehlt.", "切去四分之一的圆柱。"}},
      {"drill_1", {"Drill", "Bohrer", "钻头", "A motor with a spiral bit that mines ore.", "Ein Motor mit Spiralbohrer, der Erz abbaut.", "带螺旋钻头的采矿钻机。"}},
      {"turret_4", {"Light gun", "Leichtes Geschütz", "轻型炮", "A small gun behind a shield.", "Ein kleines Geschütz hinter einem Schild.", "带护盾的小型炮。"}},
      {"cube_ring_1", {"Square ring", "Viereckring", "方环", "A square frame.", "Ein viereckiger Rahmen.", "方形框。"}},
      {"cylinder_ring_1", {"Ring", "Ring", "圆环", "A round ring.", "Ein runder Ring.", "圆形环。"}},
      {"drill_2", {"Drum cutter", "Walzenfräse", "滚筒截割机", "A toothed drum on an arm.", "Eine Zahnwalze an einem Arm.", "装在臂上的带齿滚筒。"}},
      {"drill_3", {"Auger", "Schneckenbohrer", "螺旋钻", "A long screw bit on a motor block.", "Ein langer Schneckenbohrer an einem Motorblock.", "装在电机上的长螺旋钻。"}},
      {"depth_charge_thrower_1", {"Depth charge thrower", "Wasserbombenwerfer", "深水炸弹投掷器", "A mortar that lobs depth charges.", "Ein Werfer, der Wasserbomben schleudert.", "抛射深水炸弹的迫击炮。"}},
      {"rotating_platform_1", {"Turntable", "Drehteller", "旋转平台", "A platform that turns what stands on it.", "Eine Plattform, die das Aufgesetzte dreht.", "带动上方部件旋转的平台。"}},
      {"claw_1", {"Claw", "Greifer", "机械爪", "Three fingers that grab and hold.", "Drei Finger, die greifen und halten.", "可抓取的三指机械爪。"}},
      {"telescopic_rod_1", {"Telescopic rod", "Teleskopstange", "伸缩杆", "A rod that slides in and out.", "Eine Stange, die aus- und einfährt.", "可伸缩的杆。"}},
      {"magnetic_connector", {"Magnetic connector", "Magnetkupplung", "磁力连接器", "A magnet that holds on to other parts.", "Ein Magnet, der andere Teile festhält.", "吸附其他部件的磁铁。"}},
      {"cardan_joint_1", {"Universal joint", "Kardangelenk", "万向节", "Two yokes on a cross that bend both ways.", "Zwei Gabeln auf einem Kreuz, die in zwei Richtungen knicken.", "可双向弯折的十字万向节。"}},
      {"cardan_joint_2", {"Ball joint", "Kugelgelenk", "球形关节", "A ball in a socket that turns freely.", "Eine Kugel in einer Pfanne, frei drehbar.", "可自由转动的球窝关节。"}},
      {"wing_1", {"Wing", "Flügel", "机翼", "A tapered wing that gives lift.", "Ein verjüngter Flügel, der Auftrieb gibt.", "提供升力的梯形机翼。"}},
      {"airscrew_1", {"Airscrew", "Luftschraube", "空气螺旋桨", "A two-bladed propeller for air.", "Ein zweiflügeliger Propeller für Luft.", "用于空气中的双叶螺旋桨。"}},
  };
  // Handing out a reference to the static map keeps iterators from separate calls comparable:
  // writePartTexts calls this once for find and again for end, which would be undefined if each
  // call returned its own copy.
  return table;
}

// Replaces one file with the given table and reports whether the stream is still good afterwards.
// It prints nothing itself, so a false result reaches the caller of writePartTexts without a
// message.
bool writeTable(const std::filesystem::path& file, const nlohmann::ordered_json& table) {
  // Creates the missing folders on the way to the file, as an output stream would not do so and
  // would fail to open. Folders that already exist are fine. A folder that cannot be created
  // raises a filesystem_error here instead of giving false.
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps each line end a single '\n' on Windows too, so the same table gives the same
  // bytes on every platform. Truncation drops the old content, so entries of parts that no longer
  // exist do not linger.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << table.dump(1) << '\n';
  // If the file could not be opened, the stream is already in a failed state and the output above
  // did nothing, so this one test covers the open as well as the write.
  return static_cast<bool>(out);
}

}  // namespace

// Does its work one language at a time, names and descriptions together. On a failed write the
// files finished before it stay in place, so false can leave a mix of new and old tables; running
// it again rewrites them all.
bool writePartTexts(const std::vector<CatalogueEntry>& parts, const std::filesystem::path& langFolder) {
  struct Lang {
    const char* folder;
    // A pointer to a member of Texts names a column without naming a row. It is joined with a row
    // only when a text is read, which is what lets the loops below stay free of any choice by
    // language.
    const char* Texts::*name;
    const char* Texts::*info;
  };
  // Each entry ties a folder to its name column and its description column. The two must belong to
  // the same language, which the compiler cannot check as both have the same type. A new language
  // needs an entry here besides its two columns in Texts.
  const Lang langs[] = {{"ENG", &Texts::en, &Texts::infoEn}, {"de", &Texts::de, &Texts::infoDe}, {"zh_CHS", &Texts::zh, &Texts::infoZh}};
  for (const Lang& lang : langs) {
    // Starting from an explicit object matters for an empty parts list: a default JSON value is
    // null and would be written as null, while this gives {}. The ordered variant keeps entries in
    // the order they were added, so the files follow the order of parts and not the alphabet.
    nlohmann::ordered_json names = nlohmann::ordered_json::object(), infos = nlohmann::ordered_json::object();
    for (const CatalogueEntry& p : parts) {
      auto it = texts().find(p.name);
      // The lookup depends on the part's name alone, not on the language, so a missing row is met
      // during the first language, before any writeTable call. All existing files then stay as
      // they were. Only the first missing part is reported, so several gaps show up one run at a
      // time.
      if (it == texts().end()) {
        std::cerr << "no texts for part " << p.name << '\n';
        return false;
      }
      // Member access binds tighter than .*, so this reads (it->second).*(lang.name) and needs no
      // parentheses. For the part "cube" and the folder "de" the column is de and the value
      // "Würfel"; the next line takes infoDe of the same row. Both objects therefore get the same
      // keys in the same order. A name that occurs twice in parts just overwrites its entry with
      // the same text.
      names[p.name] = it->second.*lang.name;
      infos[p.name] = it->second.*lang.info;
    }
    std::filesystem::path folder = langFolder / lang.folder;
    // The names go first, and || stops at the first failure, so the descriptions of a language are
    // not attempted when its names could not be written, nor are the remaining languages.
    if (!writeTable(folder / "dpart.txt", names) || !writeTable(folder / "dpart-information.txt", infos)) return false;
  }
  return true;
}

}  // namespace partgen
