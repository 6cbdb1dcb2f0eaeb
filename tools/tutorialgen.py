#!/usr/bin/env python3
"""Writes the twelve tutorials: their templates, step texts and sketch pictures.

  resources/Tutorial/Prefabs_pc/<tutorial name>.json   the overlay: an ITutorial root, one child per step
  resources/Tutorial/Images_pc/<abbr>_<step>.png        sketch pictures of block layouts, drawn here
  resources/Tutorial/Images_pc/hint_<direction>.png     the hint arrows
  resources/Lang/<lang>/tutorial_pc.txt                 the step texts, "<abbr>.step<i>"
  resources/Lang/<lang>/tutorial.txt                    the tutorial screen's labels
  resources/Scenes/Tutorial.json                        the tutorial screen

A step's panel stands where the scene it shows in leaves room; hints are arrows that slide
towards a button and markers pinned to a grid point. Rerunning gives the same bytes.
Usage: tools/tutorialgen.py [resources-dir]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from stationgen import Canvas, png  # noqa: E402

LANGS = ("ENG", "de", "zh_CHS")

# Where each scene leaves room for the step panel, in its canvas units: builder and assembler
# 960 x 540, the sea 1280 x 720.
PANELS = {
    "B": {"anchor": [0.5, 0], "pivot": [0.5, 0], "pos": [60, 48], "size": [360, 124], "font": 15},
    "A": {"anchor": [0.5, 0], "pivot": [0.5, 0], "pos": [60, 56], "size": [360, 124], "font": 15},
    "P": {"anchor": [0.5, 0], "pivot": [0.5, 0], "pos": [60, 96], "size": [460, 150], "font": 19},
}

# Hint arrows: (sprite direction, anchor, position of the arrow's centre). An arrow slides
# 14 units towards what it points at and starts over.
ARROWS = {
    "builder palette": ("right", [1, 0.5], [-176, 40]),
    "builder del": ("left", [0, 1], [116, -132]),
    "builder bind": ("left", [0, 1], [116, -180]),
    "builder zoom": ("left", [0, 0], [784, 260]),
    "builder save": ("up", [0, 1], [53, -70]),
    "builder run": ("up", [0, 1], [149, -70]),
    "sea power": ("right", [1, 0], [-110, 320]),
    "sea view": ("up", [0, 1], [182, -92]),
    "assembler catalogue": ("down", [0, 0], [40, 70]),
    "assembler palette": ("right", [1, 0.5], [-176, 40]),
    "assembler handles": ("right", [1, 1], [-734, -72]),
    "assembler mirror": ("up", [1, 1], [-274, -156]),
    "assembler run": ("up", [0, 1], [250, -70]),
    "assembler name": ("right", [1, 1], [-230, -24]),
}

# The steps: (scene, flags, texts in ENG / de / zh_CHS, hints). Scenes: B builder, P sea,
# A assembler. Flags: "got" the button reads "I got it"; "sketch" the builder shows the step's
# picture; "sea" the button launches the ship; "back" it goes back to the builder. A hint is an
# ARROWS name or ("mark", world x, world y) pinned to a point of the builder's grid.
TUTORIALS = [
    ("InterfaceOperation", "IO", [
        ("B", "got", ("Welcome to the ship builder. The grid is your submarine's cross-section: each cell holds one block.",
                      "Willkommen in der Werft. Das Raster ist der Querschnitt deines U-Boots: jede Zelle fasst einen Block.",
                      "欢迎来到造船厂。网格是潜艇的剖面图：每个格子放一个方块。"), [("mark", 0.08, 0.08)]),
        ("B", "", ("The palette on the right sorts the blocks on cards. Click a block to make it the one you place.",
                   "Die Palette rechts ordnet die Blöcke auf Karten. Klicke einen Block an, um ihn zu setzen.",
                   "右侧的方块栏按卡片分类。点击一个方块即可选中它来放置。"), ["builder palette"]),
        ("B", "", ("Hold the left mouse button over the grid to place it, the right button to erase. \"Delete\" makes the left button erase too.",
                   "Halte die linke Maustaste über dem Raster, um zu setzen, die rechte zum Löschen. Mit \"Löschen\" löscht auch die linke.",
                   "在网格上按住鼠标左键放置，按住右键擦除。选中“删除”后左键也会擦除。"), ["builder del"]),
        ("B", "", ("The zoom bar beside the grid zooms in and out.",
                   "Der Zoombalken neben dem Raster zoomt hinein und hinaus.",
                   "网格旁的缩放条可以放大和缩小。"), ["builder zoom"]),
        ("B", "", ("\"Bind\" selects a placed block: its setting and the HUD button it answers to show on the left.",
                   "\"Binden\" wählt einen gesetzten Block: seine Einstellung und die HUD-Taste, auf die er hört, stehen links.",
                   "“绑定”选中已放置的方块：左侧会显示它的设置和它响应的界面按钮。"), ["builder bind"]),
        ("B", "", ("\"Save\" keeps the design under the name typed at the top; \"Load\" opens your saved designs.",
                   "\"Speichern\" sichert den Entwurf unter dem oben eingegebenen Namen; \"Laden\" öffnet deine Entwürfe.",
                   "“保存”用顶部输入的名称保存设计；“读取”打开已保存的设计。"), ["builder save"]),
    ]),
    ("Quick Learn", "QL", [
        ("B", "sketch", ("First a hull: choose Steel on the materials card and draw a closed box around the middle of the grid.",
                         "Zuerst der Rumpf: wähle Stahl auf der Materialkarte und zeichne einen geschlossenen Kasten um die Rastermitte.",
                         "先造船体：在材料卡片上选择钢，在网格中央画一个封闭的方框。"), [("mark", 0.08, 0.08)]),
        ("B", "sketch", ("Every ship needs a Radio: place one inside the hull. Without it the launch is refused.",
                         "Jedes Schiff braucht ein Funkgerät: setze eins in den Rumpf. Ohne Funkgerät startet kein Schiff.",
                         "每艘船都需要电台：在船体内放一个。没有电台就无法下水。"), []),
        ("B", "sketch", ("Now the drive: Batteries and a Small electric motor inside, Shafts through the wall and a Propeller outside at the stern.",
                         "Jetzt der Antrieb: Batterien und ein kleiner Elektromotor innen, Wellen durch die Wand und achtern außen ein Propeller.",
                         "接着是动力：船内放电池和小型电动机，传动轴穿过船壁，船尾外侧装螺旋桨。"), []),
        ("B", "sea", ("Ready? This button launches the ship, as \"Launch\" at the top does.",
                      "Fertig? Diese Taste lässt das Schiff zu Wasser, wie \"Starten\" oben.",
                      "准备好了吗？这个按钮让船下水，和顶部的“下水”一样。"), ["builder run"]),
        ("P", "got", ("You are at sea. The power bar on the right sets the thrust: drag it up, or press Z for full thrust and X to stop.",
                      "Du bist auf See. Der Leistungsbalken rechts stellt den Schub ein: zieh ihn hoch, oder Z für vollen Schub und X zum Anhalten.",
                      "你已出海。右侧的动力条控制推力：向上拖动，或按 Z 全速、按 X 停止。"), ["sea power"]),
        ("P", "", ("Steer with A and D, pitch with W and S. R floats up, F dives.",
                   "Lenke mit A und D, neige mit W und S. R taucht auf, F taucht ab.",
                   "用 A 和 D 转向，W 和 S 俯仰。R 上浮，F 下潜。"), []),
        ("P", "", ("The small window shows your hull block by block: heat, water and machines at work. V switches the views.",
                   "Das kleine Fenster zeigt den Rumpf Block für Block: Hitze, Wasser und Maschinen. V wechselt die Ansicht.",
                   "小窗口逐格显示船体：温度、进水和运转的机器。按 V 切换视图。"), ["sea view"]),
        ("P", "back", ("Back to the blueprint to improve the ship. The pause menu's \"Revert to blueprint\" does the same.",
                       "Zurück zum Bauplan, um das Schiff zu verbessern. \"Zurück zum Bauplan\" im Pausenmenü tut dasselbe.",
                       "回到蓝图改进你的船。暂停菜单中的“返回蓝图”效果相同。"), []),
        ("B", "got", ("Well done: you built, launched and sailed a submarine. The other tutorials teach the machines.",
                      "Gut gemacht: du hast ein U-Boot gebaut, gestartet und gesteuert. Die anderen Anleitungen zeigen die Maschinen.",
                      "干得好：你建造、下水并驾驶了一艘潜艇。其他教程会讲解各种机器。"), []),
    ]),
    ("Steam Engine", "SE", [
        ("B", "got", ("A Steam engine burns the ship's coal with air and boils water from a cell beside it; the steam drives its shaft.",
                      "Eine Dampfmaschine verbrennt die Kohle des Schiffs mit Luft und verdampft Wasser aus einer Nachbarzelle; der Dampf treibt die Welle.",
                      "蒸汽机用空气燃烧船上的煤，把相邻格子的水烧开；蒸汽驱动传动轴。"), []),
        ("B", "sketch", ("Build a hull with a Radio, then the Steam engine with a cell of Water next to it and some Coal in the hull.",
                         "Baue einen Rumpf mit Funkgerät, dann die Dampfmaschine mit einer Zelle Wasser daneben und etwas Kohle im Rumpf.",
                         "造一个带电台的船体，放上蒸汽机，旁边放一格水，船内放些煤。"), []),
        ("B", "sketch", ("Lead Shafts from the engine through the wall to a Propeller. An Air tank keeps the fire breathing.",
                         "Führe Wellen von der Maschine durch die Wand zum Propeller. Ein Lufttank hält das Feuer am Leben.",
                         "用传动轴把蒸汽机连到船外的螺旋桨。储气罐为燃烧供氧。"), []),
        ("B", "sea", ("Launch the ship and watch the engine work.",
                      "Lass das Schiff zu Wasser und sieh der Maschine zu.",
                      "让船下水，观察蒸汽机工作。"), ["builder run"]),
        ("P", "", ("The steam goes into the air of the hull: leave room around the engine, or the pressure climbs. Click a block in the small window to read it.",
                   "Der Dampf geht in die Luft des Rumpfs: lass Platz um die Maschine, sonst steigt der Druck. Klicke einen Block im kleinen Fenster an.",
                   "蒸汽排入船舱空气：在蒸汽机周围留出空间，否则压力会升高。点击小窗口中的方块查看数值。"), []),
        ("P", "back", ("Back to the blueprint.", "Zurück zum Bauplan.", "回到蓝图。"), []),
        ("B", "got", ("A Steam turbine makes more of the same steam: gas entering below it leaves above it and drives its shaft.",
                      "Eine Dampfturbine holt mehr aus demselben Dampf: Gas, das unten eintritt, verlässt sie oben und treibt ihre Welle.",
                      "汽轮机能更好地利用蒸汽：气体从下方进入、从上方离开，驱动传动轴。"), []),
    ]),
    ("Mining", "MI", [
        ("A", "got", ("Mining starts in the assembler: a drill part digs, and a Drill core block in the hull drives it.",
                      "Bergbau beginnt im Montagewerk: ein Bohrer-Teil gräbt, ein Bohrkern-Block im Rumpf treibt ihn an.",
                      "采矿从组装厂开始：钻头部件负责挖掘，船体里的钻头核心方块为它提供动力。"), []),
        ("A", "", ("Open the catalogue and place a Drill on the underside of the hull.",
                   "Öffne den Katalog und setze einen Bohrer an die Unterseite des Rumpfs.",
                   "打开部件目录，在船体底部放一个钻头。"), ["assembler catalogue"]),
        ("A", "", ("Move it with the handles. The drill pairs with the Drill core block that lies under it in the hull.",
                   "Verschiebe ihn mit den Griffen. Der Bohrer koppelt sich an den Bohrkern-Block, der im Rumpf unter ihm liegt.",
                   "用控制柄移动它。钻头会与船体中位于其下方的钻头核心配对。"), ["assembler handles"]),
        ("A", "back", ("Now to the builder, which shows the assembly over the grid.",
                       "Jetzt in die Werft, die die Montage über dem Raster zeigt.",
                       "现在去造船厂，它会在网格上显示这套组装。"), ["assembler run"]),
        ("B", "sketch", ("Place a Drill core under the drill and give it shaft power from a motor. Wall a room with Cargo holds: the ore goes there.",
                         "Setze einen Bohrkern unter den Bohrer und gib ihm Wellenleistung von einem Motor. Umgib einen Raum mit Frachtraum-Wänden: dort landet das Erz.",
                         "在钻头下方放钻头核心，用电动机给它传动力。用货舱方块围出一个舱室：矿石会放进去。"), []),
        ("B", "sea", ("Launch the ship.", "Lass das Schiff zu Wasser.", "让船下水。"), ["builder run"]),
        ("P", "", ("Dive to the sea floor (F dives). Above shaft speed 10 a drill whose tip touches the floor fills the cargo with ore.",
                   "Tauche zum Meeresgrund (F taucht ab). Über Wellendrehzahl 10 füllt ein Bohrer, dessen Spitze den Grund berührt, den Frachtraum mit Erz.",
                   "下潜到海底（按 F）。传动轴转速超过 10 且钻头触底时，矿石会装进货舱。"), []),
        ("P", "back", ("Back to the blueprint.", "Zurück zum Bauplan.", "回到蓝图。"), []),
        ("B", "got", ("What you mine depends on the sea area: a Mineral detector tells how rich it is.",
                      "Was du förderst, hängt vom Seegebiet ab: ein Mineraldetektor zeigt, wie reich es ist.",
                      "挖到什么取决于所在海域：矿物探测器可以告诉你矿藏有多丰富。"), []),
    ]),
    ("Obtain Scientific", "OS", [
        ("B", "got", ("Science comes from the sea: every area has depth layers with science to collect, and the Radio sends it home.",
                      "Forschungspunkte kommen aus dem Meer: jedes Gebiet hat Tiefenschichten voller Wissen, und das Funkgerät sendet es heim.",
                      "科研点来自大海：每个海域都有可采集科研的深度层，电台会把数据传回。"), []),
        ("B", "sketch", ("A Sample collector holds a sample worth double: place one beside the Radio.",
                         "Ein Probensammler hält eine Probe von doppeltem Wert: setze einen neben das Funkgerät.",
                         "样本收集器保存的样本价值翻倍：在电台旁边放一个。"), []),
        ("B", "sea", ("Launch the ship.", "Lass das Schiff zu Wasser.", "让船下水。"), ["builder run"]),
        ("P", "", ("The HUD names the area you are in. Click the Radio in the small window: its science panel collects the layer's science.",
                   "Das HUD nennt dein Gebiet. Klicke das Funkgerät im kleinen Fenster an: sein Forschungsfeld sammelt das Wissen der Schicht.",
                   "界面会显示你所在的海域。点击小窗口中的电台：科研面板会采集当前深度层的科研点。"), []),
        ("P", "back", ("Back to the blueprint.", "Zurück zum Bauplan.", "回到蓝图。"), []),
        ("B", "got", ("In career mode hand the science in at a station and spend it on research.",
                      "Im Karrieremodus gibst du das Wissen an einer Station ab und steckst es in die Forschung.",
                      "在生涯模式中，到站点上交科研点，用来研究新技术。"), []),
    ]),
    ("Ore Smelting", "OR", [
        ("B", "got", ("Ore becomes metal in three steps: grind it, refine it, melt it.",
                      "Erz wird in drei Schritten zu Metall: mahlen, veredeln, schmelzen.",
                      "矿石分三步变成金属：粉碎、提纯、熔炼。"), []),
        ("B", "sketch", ("A Grinder crushes ore taken from its left side into coarse ore given to its right side.",
                         "Ein Mahlwerk zerkleinert Erz von seiner linken Seite zu grobem Erz auf seiner rechten.",
                         "粉碎机从左侧取矿石，粉碎成粗矿从右侧送出。"), []),
        ("B", "sketch", ("A Centrifuge refines coarse ore into fine ore, again from left to right.",
                         "Eine Zentrifuge veredelt grobes Erz zu feinem, wieder von links nach rechts.",
                         "离心机把粗矿提纯为精矿，同样从左到右。"), []),
        ("B", "sketch", ("An Iron furnace burns coal and heats the cell above it: fine ore lying there melts into metal.",
                         "Ein Eisenofen verbrennt Kohle und heizt die Zelle darüber: feines Erz dort schmilzt zu Metall.",
                         "铁炉燃烧煤并加热上方的格子：放在那里的精矿会熔化成金属。"), []),
        ("B", "sketch", ("Conveyors and Transfers carry the blocks from machine to machine.",
                         "Förderbänder und Umsetzer tragen die Blöcke von Maschine zu Maschine.",
                         "传送带和转运器在机器之间搬运方块。"), []),
        ("B", "got", ("Build the line inside a cargo room and it runs on its own at sea.",
                      "Baue die Linie in einem Frachtraum, dann läuft sie auf See von selbst.",
                      "把生产线建在货舱里，出海后它会自动运转。"), []),
    ]),
    ("Electric Power", "EP", [
        ("B", "got", ("Electricity lives in Batteries: each one stores 2800 units for the whole ship.",
                      "Strom steckt in Batterien: jede speichert 2800 Einheiten für das ganze Schiff.",
                      "电力储存在电池里：每块电池为全船储存 2800 单位。"), []),
        ("B", "sketch", ("A Generator turns shaft power arriving at the middle of its left column into electricity.",
                         "Ein Generator wandelt Wellenleistung, die mittig an seiner linken Spalte ankommt, in Strom.",
                         "发电机把送到其左列中间的传动力转化为电力。"), []),
        ("B", "sketch", ("Drive it with an engine through a Shaft, for example a Diesel engine beside a cell of Diesel.",
                         "Treibe ihn über eine Welle mit einer Maschine an, etwa einem Dieselmotor neben einer Zelle Diesel.",
                         "用传动轴连接发动机来带动它，例如旁边放着柴油的柴油机。"), []),
        ("B", "sketch", ("Motors, heaters and lights draw from the batteries in the order they stand in the ship.",
                         "Motoren, Heizungen und Lampen ziehen Strom aus den Batterien, in der Reihenfolge, in der sie im Schiff stehen.",
                         "电动机、加热器和灯按电池在船中的顺序取电。"), []),
        ("B", "sea", ("Launch and watch the charge.", "Starte und beobachte die Ladung.", "下水并观察电量。"), ["builder run"]),
        ("P", "", ("The HUD shows the ship's electricity. When it runs dry the electric machines stop.",
                   "Das HUD zeigt den Strom des Schiffs. Ist er aufgebraucht, stehen die elektrischen Maschinen still.",
                   "界面显示船上的电量。电量耗尽时，电动机器会停止。"), []),
        ("P", "back", ("Back to the blueprint.", "Zurück zum Bauplan.", "回到蓝图。"), []),
        ("B", "got", ("A generator on the engine's shaft keeps the batteries full on long voyages.",
                      "Ein Generator an der Motorwelle hält die Batterien auf langen Fahrten voll.",
                      "把发电机接在发动机的传动轴上，长途航行时电池就能保持充满。"), []),
    ]),
    ("Nuclear Fuel", "NF", [
        ("B", "got", ("Uranium emits neutrons and heats up; a neutron that hits uranium makes it emit onwards with far more heat.",
                      "Uran sendet Neutronen aus und erhitzt sich; ein Neutron, das Uran trifft, lässt es weiter strahlen, mit viel mehr Hitze.",
                      "铀会放出中子并升温；击中铀的中子会引发继续放射，产生多得多的热量。"), []),
        ("B", "sketch", ("Place Uranium blocks side by side: together they keep the chain going.",
                         "Setze Uranblöcke nebeneinander: zusammen halten sie die Kette in Gang.",
                         "把铀块并排放置：它们在一起能维持链式反应。"), []),
        ("B", "sketch", ("Control rods swallow neutrons: put them between the uranium to hold the heat down.",
                         "Steuerstäbe schlucken Neutronen: setze sie zwischen das Uran, um die Hitze zu bremsen.",
                         "控制棒吸收中子：放在铀块之间可以压住热量。"), []),
        ("B", "sketch", ("Neutron reflectors turn the neutrons back into the fuel.",
                         "Neutronenreflektoren werfen die Neutronen in den Brennstoff zurück.",
                         "中子反射层把中子反射回燃料中。"), []),
        ("B", "sketch", ("Carry the heat away: water beside the core boils into steam for a turbine.",
                         "Führe die Hitze ab: Wasser neben dem Kern verdampft für eine Turbine.",
                         "把热量带走：堆芯旁的水会沸腾成蒸汽，供汽轮机使用。"), []),
        ("B", "got", ("Keep an eye on the heat with a Thermometer: molten uranium flows away from the core.",
                      "Behalte die Hitze mit einem Thermometer im Blick: geschmolzenes Uran fließt aus dem Kern.",
                      "用温度计盯住温度：熔化的铀会流出堆芯。"), []),
    ]),
    ("Circuit Foundation", "CF", [
        ("B", "got", ("Signal blocks pass values to their neighbours; above 500 counts as on.",
                      "Signalblöcke geben Werte an ihre Nachbarn weiter; über 500 gilt als an.",
                      "信号方块把数值传给相邻方块；大于 500 视为开。"), []),
        ("B", "sketch", ("A Switch sends 1001 while on and 301 while off to all four sides.",
                         "Ein Schalter sendet an alle vier Seiten 1001, wenn er an ist, und 301, wenn er aus ist.",
                         "开关打开时向四周发送 1001，关闭时发送 301。"), []),
        ("B", "sketch", ("Cables carry a signal on; gates combine signals: AND is on when both inputs are, NOT inverts.",
                         "Kabel leiten ein Signal weiter; Gatter verknüpfen Signale: UND ist an, wenn beide Eingänge an sind, NICHT kehrt um.",
                         "电缆传递信号；逻辑门组合信号：与门在两个输入都开时为开，非门取反。"), []),
        ("B", "sketch", ("A Signal lamp lights while its input is above 500. Build switch, cable, lamp.",
                         "Eine Signallampe leuchtet, solange ihr Eingang über 500 liegt. Baue Schalter, Kabel, Lampe.",
                         "信号灯在输入大于 500 时点亮。搭一条开关、电缆、信号灯的线路。"), []),
        ("B", "sea", ("Launch and switch it at sea.", "Starte und schalte auf See.", "下水后在海上操作开关。"), ["builder run"]),
        ("P", "", ("Click the Switch in the small window to turn it on and off; the lamp follows.",
                   "Klicke den Schalter im kleinen Fenster an, um ihn ein- und auszuschalten; die Lampe folgt.",
                   "点击小窗口中的开关来开关它；信号灯随之变化。"), []),
        ("P", "back", ("Back to the blueprint.", "Zurück zum Bauplan.", "回到蓝图。"), []),
        ("B", "got", ("Sensors and sources make a ship act on its own: try a Depth gauge with a Comparator.",
                      "Sensoren und Quellen lassen ein Schiff selbst handeln: probiere einen Tiefenmesser mit einem Komparator.",
                      "传感器和信号源能让船自动工作：试试深度计加比较器。"), []),
    ]),
    ("Crane", "CR", [
        ("B", "got", ("A Crane moves out by its setting pushing a column of blocks, then back pulling them with it.",
                      "Ein Kran fährt um seine Einstellung aus und schiebt eine Blocksäule, dann zieht er sie zurück.",
                      "起重机按设置伸出，推动一列方块，再缩回把它们拉回来。"), []),
        ("B", "sketch", ("Place a Crane with free cells in front of it and some blocks to move.",
                         "Setze einen Kran mit freien Zellen vor sich und einigen Blöcken zum Bewegen.",
                         "放一台起重机，前方留出空格，再放些要移动的方块。"), []),
        ("B", "", ("Select it with \"Bind\" and set how far it moves; bind it to a HUD button to work it at sea.",
                   "Wähle ihn mit \"Binden\" und stelle ein, wie weit er fährt; binde ihn an eine HUD-Taste, um ihn auf See zu bedienen.",
                   "用“绑定”选中它，设置伸出距离；把它绑定到界面按钮，就能在海上操作。"), ["builder bind"]),
        ("B", "sketch", ("A Push crane pushes one block ahead and comes back alone.",
                         "Ein Schubkran schiebt einen Block vor sich her und kehrt allein zurück.",
                         "推杆起重机向前推一个方块，然后独自缩回。"), []),
        ("B", "got", ("Cranes open hatches and move cargo. Try them at sea!",
                      "Kräne öffnen Luken und bewegen Fracht. Probiere sie auf See!",
                      "起重机可以开舱门、搬货物。到海上试试吧！"), []),
    ]),
    ("Construction 3D", "C3", [
        ("A", "got", ("The assembler builds your ship's 3D look from parts: hulls, propellers, rudders, turrets and more.",
                      "Das Montagewerk baut das 3D-Aussehen deines Schiffs aus Teilen: Rümpfe, Propeller, Ruder, Geschütze und mehr.",
                      "组装厂用部件搭建船的三维外观：船壳、螺旋桨、舵、炮塔等等。"), []),
        ("A", "", ("Click a part in the catalogue on the right, then click in the view to place it.",
                   "Klicke ein Teil im Katalog rechts an, dann in die Ansicht, um es zu setzen.",
                   "点击右侧目录中的部件，再点击视图放置它。"), ["assembler palette"]),
        ("A", "", ("Click a part to select it and drag the handles to move it; these buttons switch to turning and scaling, undo and redo.",
                   "Klicke ein Teil an und ziehe die Griffe, um es zu bewegen; diese Tasten schalten auf Drehen und Skalieren, Rückgängig und Wiederholen.",
                   "点击部件选中它，拖动控制柄移动；这些按钮切换旋转、缩放以及撤销、重做。"), ["assembler handles"]),
        ("A", "", ("\"Mirror\" places every part twice, on both sides of the ship.",
                   "\"Spiegeln\" setzt jedes Teil doppelt, auf beiden Seiten des Schiffs.",
                   "“镜像”会在船的两侧各放一个部件。"), ["assembler mirror"]),
        ("A", "", ("The part panel paints colours and materials on the selection.",
                   "Das Teilefeld malt Farben und Materialien auf die Auswahl.",
                   "部件面板可以给选中的部件上色、换材质。"), []),
        ("A", "", ("Name the assembly at the top right and save it.",
                   "Benenne die Montage oben rechts und speichere sie.",
                   "在右上角为组装命名并保存。"), ["assembler name"]),
        ("A", "back", ("Now to the builder: it shows the assembly over the grid.",
                       "Jetzt in die Werft: sie zeigt die Montage über dem Raster.",
                       "现在去造船厂：它会在网格上显示这套组装。"), ["assembler run"]),
        ("B", "got", ("The hull's blocks and the 3D parts sail together. Happy building!",
                      "Die Blöcke des Rumpfs und die 3D-Teile fahren zusammen. Viel Spaß beim Bauen!",
                      "船体方块和三维部件会一起航行。祝你造船愉快！"), []),
    ]),
    ("Use Of Turrets", "UT", [
        ("A", "got", ("A gun turret is a part in the assembler and a Turret core block in the hull.",
                      "Ein Geschützturm ist ein Teil im Montagewerk und ein Geschützkern-Block im Rumpf.",
                      "炮塔在组装厂里是一个部件，在船体里是一个炮塔核心方块。"), []),
        ("A", "", ("Place a Deck gun from the catalogue on the deck.",
                   "Setze ein Deckgeschütz aus dem Katalog auf das Deck.",
                   "从目录中选一门甲板炮放到甲板上。"), ["assembler palette"]),
        ("A", "back", ("Now to the builder.", "Jetzt in die Werft.", "现在去造船厂。"), ["assembler run"]),
        ("B", "sketch", ("Place a Turret core under the gun and Shell boxes beside it: each holds 12 shells.",
                         "Setze einen Geschützkern unter das Geschütz und Granatkisten daneben: jede fasst 12 Granaten.",
                         "在炮下方放炮塔核心，旁边放炮弹箱：每个装 12 发炮弹。"), []),
        ("B", "sea", ("Launch the ship.", "Lass das Schiff zu Wasser.", "让船下水。"), ["builder run"]),
        ("P", "", ("Click the gun in the 3D view to select it: its impact point shows, and the fire button or Space fires.",
                   "Klicke das Geschütz in der 3D-Ansicht an: sein Einschlagpunkt erscheint, die Feuertaste oder die Leertaste feuert.",
                   "在三维视图中点击炮塔选中它：会显示落点，按开火按钮或空格键开火。"), []),
        ("P", "back", ("Back to the blueprint.", "Zurück zum Bauplan.", "回到蓝图。"), []),
        ("B", "got", ("A Fire predictor's value turns the gun for you: the gun's second button switches the aim assist.",
                      "Der Wert eines Feuerleitrechners richtet das Geschütz für dich aus: die zweite Taste des Geschützes schaltet die Zielhilfe.",
                      "射击预测器的数值会替你瞄准：炮塔的第二个按钮开关辅助瞄准。"), []),
    ]),
]

# The tutorial screen's labels, in the table "tutorial".
SCREEN = {
    "Tutorials": ("Tutorials", "Anleitungen", "教程"),
    "Text tutorial": ("Guide online", "Anleitung online", "在线图文教程"),
    "Back": ("Back", "Zurück", "返回"),
    "Basics": ("Basics", "Grundlagen", "基础"),
    "Machines": ("Machines", "Maschinen", "机器"),
    "Assembler": ("Assembler", "Montagewerk", "组装厂"),
    "InterfaceOperation": ("Interface", "Bedienung", "界面操作"),
    "Quick Learn": ("Quick start", "Schnellstart", "快速入门"),
    "Steam Engine": ("Steam engine", "Dampfmaschine", "蒸汽机"),
    "Mining": ("Mining", "Bergbau", "采矿"),
    "Obtain Scientific": ("Science", "Forschung", "获取科研点"),
    "Ore Smelting": ("Ore smelting", "Erz schmelzen", "矿石冶炼"),
    "Electric Power": ("Electric power", "Strom", "电力"),
    "Nuclear Fuel": ("Nuclear fuel", "Kernbrennstoff", "核燃料"),
    "Circuit Foundation": ("Circuits", "Schaltungen", "电路基础"),
    "Crane": ("Crane", "Kran", "起重机"),
    "Construction 3D": ("3D building", "3D-Bau", "三维建造"),
    "Use Of Turrets": ("Turrets", "Geschütze", "炮塔使用"),
}


def rect_of(anchor, pivot, pos, size):
    return {"anchor": anchor, "pivot": pivot, "pos": pos, "size": size}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def text(value, size, alignment, wrap=False, color=None):
    t = {"type": "Text", "text": value, "size": size, "alignment": alignment, "raycastTarget": False}
    if wrap:
        t["wrap"] = True
    if color:
        t["color"] = color
    return t


def panel(scene):
    p = PANELS[scene]
    return {"name": "panel", "rect": rect_of(p["anchor"], p["pivot"], p["pos"], p["size"]),
            "components": [{"type": "Image", "sprite": "UI/panel"}],
            "children": [
                {"name": "text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                          "pos": [0, 17], "size": [-32, -50]},
                 "components": [text("", p["font"], 0, wrap=True)]},
                {"name": "button", "rect": rect_of([1, 0], [1, 0], [-10, 8], [120, 30]),
                 "components": [{"type": "Image", "sprite": "UI/button"}, {"type": "Button"}],
                 "children": [{"name": "label", "rect": stretch(), "components": [text("", 15, 4)]}]}]}


def hint(h, index):
    if isinstance(h, tuple) and h[0] == "mark":
        # Pinned to a point of the grid; the view may move under it.
        return {"name": "mark %d" % index, "rect": rect_of([0, 0], [0.5, 0.5], [0, 0], [22, 22]),
                "components": [{"type": "Image", "sprite": "UI/knob", "color": [1, 0.75, 0.2, 0.9],
                                "raycastTarget": False},
                               {"type": "ITutorialTrackMap", "worldPos": [h[1], h[2], 0]}]}
    direction, anchor, pos = ARROWS[h]
    horizontal = direction in ("left", "right")
    towards = 14 if direction in ("right", "up") else -14
    # Starts behind its rest point so the slide ends where the arrow points.
    start = [pos[0] - towards, pos[1]] if horizontal else [pos[0], pos[1] - towards]
    return {"name": "arrow %d" % index, "rect": rect_of(anchor, [0.5, 0.5], start, [30, 30]),
            "components": [{"type": "Image", "sprite": "Tutorial/Images_pc/hint_" + direction,
                            "raycastTarget": False},
                           {"type": "ITutorialSlide", "horizontal": horizontal, "distance": towards, "speed": 28}]}


def step_object(i, scene, flags, hints):
    components = [{"type": "ITutorialStep"}]
    step = components[0]
    if "sketch" in flags:
        step["sketchMap"] = True
    if "sea" in flags:
        step["jumpToPooler"] = True
    if "back" in flags:
        step["jumpToBuilder"] = True
    if "got" in flags:
        step["IGotIt"] = True
    return {"name": "step %d" % i, "rect": stretch(), "components": components,
            "children": [panel(scene)] + [hint(h, k) for k, h in enumerate(hints)]}


def template(name, abbr, steps):
    root = {"name": name, "rect": stretch(),
            "components": [{"type": "ITutorial", "abbreviation": abbr,
                            "isOpen3DView": any(s[0] == "A" for s in steps)}],
            "children": [step_object(i, s[0], s[1], s[3]) for i, s in enumerate(steps)]}
    return {"name": name, "objects": [root]}


# Sketches: a block layout on squared paper, one letter per cell ("." empty).
PAPER = (244, 240, 228, 255)
RULE = (214, 210, 198, 255)
INK = (52, 58, 70, 255)
WATER = (120, 170, 215, 255)
CELLS = {
    "S": (150, 156, 164), "W": (200, 70, 60), "B": (80, 160, 90), "M": (70, 110, 190),
    "=": (96, 90, 84), "P": (210, 170, 60), "w": (110, 170, 225), "c": (40, 40, 44),
    "E": (220, 120, 50), "A": (230, 236, 240), "D": (140, 95, 60), "H": (196, 160, 110),
    "G": (230, 200, 60), "d": (120, 80, 150), "~": (200, 150, 40), "U": (150, 210, 60),
    "R": (70, 70, 76), "N": (150, 110, 190), "g": (120, 130, 140), "f": (100, 150, 150),
    "F": (190, 80, 50), ">": (110, 110, 100), "o": (150, 110, 80), "s": (90, 200, 120),
    "l": (250, 220, 90), "-": (60, 60, 60), "&": (90, 140, 200), "K": (200, 140, 40),
    "k": (180, 120, 60), "T": (120, 120, 150), "b": (170, 140, 90), "X": (220, 120, 160),
    "t": (230, 90, 90),
}
SKETCHES = {
    "QL_0": ["..................", ".SSSSSSSSSSSSSS...", ".S............S...", ".S............S...",
             ".S............S...", ".SSSSSSSSSSSSSS..."],
    "QL_1": ["..................", ".SSSSSSSSSSSSSS...", ".S............S...", ".S..W.........S...",
             ".S............S...", ".SSSSSSSSSSSSSS..."],
    "QL_2": ["..................", ".SSSSSSSSSSSSSS...", ".S............S...", ".S..W.BB.M=====P..",
             ".S.....BB.....S...", ".SSSSSSSSSSSSSS..."],
    "SE_1": ["..................", ".SSSSSSSSSSSSSS...", ".S..W.........S...", ".S...cc.wE....S...",
             ".S...cc.......S...", ".SSSSSSSSSSSSSS..."],
    "SE_2": ["..................", ".SSSSSSSSSSSSSS...", ".S..W...A.....S...", ".S...cc.wE=====P..",
             ".S...cc.......S...", ".SSSSSSSSSSSSSS..."],
    "MI_4": ["..................", ".SSSSSSSSSSSSSS...", ".S.W.HHHHH....S...", ".S...H...H....S...",
             ".S...HHHHH.M==D...", ".SSSSSSSSSSSSSS..."],
    "OS_1": ["..................", ".SSSSSSSSSSSS.....", ".S..........S.....", ".S...WX.....S.....",
             ".S..........S.....", ".SSSSSSSSSSSS....."],
    "OR_1": ["..................", "..................", "...oo.g.o.........", "...oo.ggg.........",
             "......g...........", ".................."],
    "OR_2": ["..................", "..................", "...g.o.f.o........", "...g...fff........",
             ".......f..........", ".................."],
    "OR_3": ["..................", "..................", "......o...........", "......FF..........",
             "......FF.cc.......", ".................."],
    "OR_4": ["..................", "..................", "..g.>>>.f.>>>.o...", "..g.....f.....FF..",
             ".............FF...", ".................."],
    "EP_1": ["..................", "..................", "......GG..........", "..====GG..........",
             "......GG..........", ".................."],
    "EP_2": ["..................", ".SSSSSSSSSSSSSS...", ".S~d====GG.BB.S...", ".S.d....GG.BB.S...",
             ".S......GG....S...", ".SSSSSSSSSSSSSS..."],
    "EP_3": ["..................", ".SSSSSSSSSSSSSS...", ".S.BBBB...M====P..", ".S.BBBB.......S...",
             ".S.....t......S...", ".SSSSSSSSSSSSSS..."],
    "NF_1": ["..................", "..................", ".......UUU........", ".......UUU........",
             ".......UUU........", ".................."],
    "NF_2": ["..................", "..................", ".......URU........", ".......URU........",
             ".......URU........", ".................."],
    "NF_3": ["..................", "......NNNNN.......", "......NURUN.......", "......NURUN.......",
             "......NNNNN.......", ".................."],
    "NF_4": ["..................", "......NNNNN.......", "......NURUNww.....", "......NURUNww.....",
             "......NNNNN.......", ".................."],
    "CF_1": ["..................", "..................", "........s.........", "..................",
             "..................", ".................."],
    "CF_2": ["..................", "..................", "....s---&---l.....", "........-.........",
             "........s.........", ".................."],
    "CF_3": ["..................", "..................", "....s-------l.....", "..................",
             "..................", ".................."],
    "CR_1": ["..................", "..................", "..KK......SSS.....", "..KK......SSS.....",
             "..................", ".................."],
    "CR_3": ["..................", "..................", "..k.S.............", "..................",
             "..................", ".................."],
    "UT_3": ["..................", ".SSSSSSSSSSSSSS...", ".S....bTb.....S...", ".S.W...b......S...",
             ".S............S...", ".SSSSSSSSSSSSSS..."],
}


class Sheet(Canvas):
    """A Canvas that need not be square."""

    def __init__(self, w, h):
        self.n, self.h = w, h
        self.px = [PAPER] * (w * h)

    def put(self, x, y, c):
        if 0 <= x < self.n and 0 <= y < self.h:
            self.px[y * self.n + x] = c


def draw_sketch(rows, cell=16, margin=8):
    w = len(rows[0]) * cell + 2 * margin
    h = len(rows) * cell + 2 * margin
    sheet = Sheet(w, h)
    for x in range(0, w, cell // 2):
        sheet.rect(x, 0, x + 1, h, RULE)
    for y in range(0, h, cell // 2):
        sheet.rect(0, y, w, y + 1, RULE)
    # The sea line under the outside cells of the stern, where the propeller reaches open water.
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch == ".":
                continue
            x0, y0 = margin + c * cell, margin + r * cell
            colour = CELLS[ch] + (255,)
            if ch == "=" or ch == "-":
                sheet.rect(x0, y0 + cell // 2 - 2, x0 + cell, y0 + cell // 2 + 2, colour)
                continue
            if ch == "P":
                sheet.rect(x0 + cell // 2 - 2, y0 - cell // 2, x0 + cell // 2 + 2, y0 + cell + cell // 2, colour)
                sheet.circle(x0 + cell / 2, y0 + cell / 2, 3, INK)
                continue
            sheet.round_rect(x0 + 1, y0 + 1, x0 + cell - 1, y0 + cell - 1, 3, INK)
            sheet.round_rect(x0 + 2, y0 + 2, x0 + cell - 2, y0 + cell - 2, 2, colour)
            if ch == "W":
                sheet.rect(x0 + cell // 2 - 1, y0 - 5, x0 + cell // 2 + 1, y0 + 3, INK)
            elif ch in "lt":
                sheet.circle(x0 + cell / 2, y0 + cell / 2, 3, (255, 255, 230, 255))
            elif ch == "w":
                sheet.rect(x0 + 4, y0 + cell // 2, x0 + cell - 4, y0 + cell // 2 + 1, WATER)
    return w, h, sheet.px


# The screen's three columns of tutorial buttons: (heading, [(button field, tutorial name)]).
COLUMNS = [
    ("Basics", [("interfaceOperationButton", "InterfaceOperation"), ("quickLearnButton", "Quick Learn"),
                ("obtainScientificButton", "Obtain Scientific"), ("circuitFoundationButton", "Circuit Foundation")]),
    ("Machines", [("steamEngineButton", "Steam Engine"), ("electricPowerButton", "Electric Power"),
                  ("oreSmeltingButton", "Ore Smelting"), ("nuclearFuelButton", "Nuclear Fuel"),
                  ("craneButton", "Crane")]),
    ("Assembler", [("miningButton", "Mining"), ("construction3DButton", "Construction 3D"),
                   ("useOfTurretsButton", "Use Of Turrets")]),
]


def label(value, size, color=None):
    return {"name": "label", "rect": stretch(),
            "components": [text(value, size, 4, color=color), {"type": "ILangText", "table": "tutorial"}]}


def button(name, r, value, size=18):
    return {"name": name, "rect": r, "components": [{"type": "Image", "sprite": "UI/button"}, {"type": "Button"}],
            "children": [label(value, size)]}


def screen():
    fields = {"type": "Tutorial", "textTutorialButton": {"ref": "/Canvas/textTutorialButton"}}
    canvas = [
        {"name": "background", "rect": stretch(),
         "components": [{"type": "Image", "sprite": "Menu/Loading/s0", "raycastTarget": False}]},
        {"name": "shade", "rect": stretch(),
         "components": [{"type": "Image", "color": [0.02, 0.06, 0.1, 0.55], "raycastTarget": False}]},
        {"name": "title", "rect": rect_of([0.5, 1], [0.5, 1], [0, -14], [400, 50]),
         "components": [text("Tutorials", 34, 4, color=[0.98, 0.72, 0.22, 1]),
                        {"type": "ILangText", "table": "tutorial"}]},
        button("Back", rect_of([0, 1], [0, 1], [16, -16], [120, 44]), "Back", 20),
        button("textTutorialButton", rect_of([1, 1], [1, 1], [-16, -16], [190, 44]), "Text tutorial", 18),
    ]
    for c, (heading, rows) in enumerate(COLUMNS):
        x = (c - 1) * 290
        column = {"name": heading, "rect": rect_of([0.5, 1], [0.5, 1], [x, -92], [270, 62 + 54 * 5]),
                  "components": [{"type": "Image", "sprite": "UI/panel"}],
                  "children": [{"name": "heading", "rect": rect_of([0.5, 1], [0.5, 1], [0, -6], [250, 36]),
                                "components": [text(heading, 22, 4, color=[0.98, 0.72, 0.22, 1]),
                                               {"type": "ILangText", "table": "tutorial"}]}]}
        for r, (field, name) in enumerate(rows):
            column["children"].append(button(field, rect_of([0.5, 1], [0.5, 1], [0, -48 - 54 * r], [236, 44]), name))
            fields[field] = {"ref": "/Canvas/%s/%s" % (heading, field)}
        canvas.append(column)
    canvas.append({"template": "Prefabs/UI/Toast"})
    return {"name": "Tutorial", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"pos": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 5,
                         "backgroundColor": [0.03, 0.12, 0.2, 1]}]},
        {"name": "Tutorial", "components": [fields]},
        {"name": "Canvas", "layer": 5,
         "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "reference": [960, 540], "match": 0.5}],
         "children": canvas}]}


def draw_hint(direction, n=32):
    """An amber arrow with a dark rim pointing the given way."""
    sheet = Sheet(n, n)
    sheet.px = [(0, 0, 0, 0)] * (n * n)
    arrow = [(n / 2, 2), (n - 3, n / 2), (n * 0.66, n / 2), (n * 0.66, n - 3), (n * 0.34, n - 3),
             (n * 0.34, n / 2), (3, n / 2)]
    for _ in range({"up": 0, "right": 1, "down": 2, "left": 3}[direction]):
        arrow = [(n - y, x) for x, y in arrow]  # a quarter turn clockwise as seen (rows run down)
    sheet.poly(arrow, (40, 30, 10, 255))
    c = n / 2
    sheet.poly([(c + (x - c) * 0.78, c + (y - c) * 0.78) for x, y in arrow], (255, 196, 70, 255))
    return sheet.px


def write_json(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources")
    step_texts = {lang: {} for lang in LANGS}
    for name, abbr, steps in TUTORIALS:
        write_json(os.path.join(res, "Tutorial", "Prefabs_pc", name + ".json"), template(name, abbr, steps))
        for i, (scene, flags, texts, _) in enumerate(steps):
            for lang, t in zip(LANGS, texts):
                step_texts[lang]["%s.step%d" % (abbr, i)] = t
            if "sketch" in flags:
                assert scene == "B", "only the builder has a picture holder"
                w, h, px = draw_sketch(SKETCHES["%s_%d" % (abbr, i)])
                png(os.path.join(res, "Tutorial", "Images_pc", "%s_%d.png" % (abbr, i)), w, h, px)
    for direction in ("up", "right", "down", "left"):
        png(os.path.join(res, "Tutorial", "Images_pc", "hint_%s.png" % direction), 32, 32, draw_hint(direction))
    write_json(os.path.join(res, "Scenes", "Tutorial.json"), screen())
    for k, lang in enumerate(LANGS):
        write_json(os.path.join(res, "Lang", lang, "tutorial_pc.txt"), step_texts[lang])
        write_json(os.path.join(res, "Lang", lang, "tutorial.txt"), {key: v[k] for key, v in SCREEN.items()})


if __name__ == "__main__":
    main()
