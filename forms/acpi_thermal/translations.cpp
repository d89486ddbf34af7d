// Each entry: English, French, Japanese, Korean, Traditional Chinese, Simplified Chinese.
#include "forms/acpi_thermal/acpi_thermal.h"

namespace forms {

Translations AcpiThermalTranslations() {
  return {
      {"ACPI Configuration", "Configuration d'ACPI", "ACPI設定", "ACPI 구성", "ACPI設定", "ACPI配置"},
      {"FACP - RTC S4 Flag Value",
       "FACP - Indicateur RTC S4",
       "FACP - RTC S4フラグ値",
       "FACP - RTC S4 플래그 값",
       "FACP - RTC S4旗標值",
       "FACP - RTC S4标志值"},
      {"Valid Only for ACPI. Controls the value for the RTC S4 flag in the FACP table.",
       "Valable uniquement pour ACPI. Définit la valeur de l'indicateur RTC S4 dans la table FACP.",
       "ACPIでのみ有効です。FACPテーブルのRTC S4フラグの値を制御します。",
       "ACPI에만 유효합니다. FACP 테이블의 RTC S4 플래그 값을 제어합니다.",
       "僅適用於ACPI。控制FACP表格中RTC S4旗標的值。",
       "仅适用于ACPI。控制FACP表中RTC S4标志的值。"},
      {"APIC - IO APIC Mode",
       "APIC - Mode IO APIC",
       "APIC - IO APICモード",
       "APIC - IO APIC 모드",
       "APIC - IO APIC模式",
       "APIC - IO APIC模式"},
      {"This is valid only for WIN2000, Windows XP. A fresh install of OS must occur when APIC mode is enabled. The "
       "APIC table will be pointed to by the RSDT, the Local APIC will be initialized, and the proper enable bits "
       "are set in the PCH.",
       "Valable uniquement pour Windows 2000 et Windows XP. L'activation du mode APIC exige une nouvelle "
       "installation du système d'exploitation. La RSDT pointe alors vers la table APIC, l'APIC local est initialisé "
       "et les bits d'activation appropriés sont positionnés dans le PCH.",
       "Windows 2000とWindows XPでのみ有効です。APICモードを有効にした場合は、OSの新規インストールが必要です。"
       "RSDTがAPICテーブルを指し、ローカルAPICが初期化され、PCHの該当する有効化ビットが設定されます。",
       "Windows 2000 및 Windows XP에만 유효합니다. APIC 모드를 사용하면 OS를 새로 설치해야 합니다. RSDT가 APIC "
       "테이블을 가리키고, 로컬 APIC가 초기화되며, PCH의 해당 활성화 비트가 설정됩니다.",
       "僅適用於Windows 2000與Windows XP。啟用APIC模式時，必須全新安裝作業系統。RSDT會指向APIC表格，Local "
       "APIC會初始化，並會設定PCH中對應的啟用位元。",
       "仅适用于Windows 2000和Windows XP。启用APIC模式时，必须全新安装操作系统。RSDT将指向APIC表，"
       "本地APIC将被初始化，并会设置PCH中相应的启用位。"},
      {"FACP - PM Timer Flag Value",
       "FACP - Indicateur minuteur PM",
       "FACP - PMタイマーフラグ値",
       "FACP - PM 타이머 플래그 값",
       "FACP - PM計時器旗標值",
       "FACP - PM定时器标志值"},
      {"Valid only for ACPI. Controls the PM Timer Flag in the FACP table.",
       "Valable uniquement pour ACPI. Définit l'indicateur du minuteur PM dans la table FACP.",
       "ACPIでのみ有効です。FACPテーブルのPMタイマーフラグを制御します。",
       "ACPI에만 유효합니다. FACP 테이블의 PM 타이머 플래그를 제어합니다.",
       "僅適用於ACPI。控制FACP表格中的PM計時器旗標。",
       "仅适用于ACPI。控制FACP表中的PM定时器标志。"},
      {"Native PCI Express Features",
       "Fonctions PCI Express natives",
       "ネイティブPCI Express機能",
       "네이티브 PCI Express 기능",
       "原生PCI Express功能",
       "原生PCI Express功能"},
      {"If this item is set to Disabled, native PCI Express features like Hot Plug, Power Management Events, "
       "Advanced Error Reporting and Capability Structure Control are not supported by the OS.\r\n\r\n"
       "For more information see ACPI method _OSC (Operating System Capabilities).",
       "Avec la valeur Désactivé, le système d'exploitation ne prend pas en charge les fonctions PCI Express natives "
       "telles que la connexion à chaud, les événements de gestion de l'énergie, le signalement avancé des erreurs "
       "et le contrôle de la structure de capacités.\r\n\r\n"
       "Pour plus d'informations, voir la méthode ACPI _OSC (Operating System Capabilities).",
       "「無効」に設定すると、ホットプラグ、電源管理イベント、高度なエラー報告、"
       "ケイパビリティ構造の制御などのネイティブPCI Express機能はOSでサポートされません。\r\n\r\n"
       "詳細はACPIメソッド_OSC (Operating System Capabilities)を参照してください。",
       "'사용 안 함'으로 설정하면 핫 플러그, 전원 관리 이벤트, 고급 오류 보고, 기능 구조 제어 등의 네이티브 PCI "
       "Express 기능이 OS에서 지원되지 않습니다.\r\n\r\n"
       "자세한 내용은 ACPI 메서드 _OSC(Operating System Capabilities)를 참조하십시오.",
       "若設為「停用」，作業系統將不支援熱插拔、電源管理事件、進階錯誤報告及功能結構控制等原生PCI Express功能。"
       "\r\n\r\n"
       "如需詳細資訊，請參閱ACPI方法_OSC (Operating System Capabilities)。",
       "若设为“禁用”，操作系统将不支持热插拔、电源管理事件、高级错误报告和能力结构控制等原生PCI Express功能。\r\n\r\n"
       "有关详细信息，请参阅ACPI方法_OSC (Operating System Capabilities)。"},
      {"Select ACPI Power State",
       "État d'alimentation ACPI",
       "ACPI電源状態の選択",
       "ACPI 전원 상태 선택",
       "選擇ACPI電源狀態",
       "选择ACPI电源状态"},
      {"Battery", "Batterie", "バッテリー", "배터리", "電池", "电池"},
      {"Select ACPI Reset Mode",
       "Mode de réinitialisation ACPI",
       "ACPIリセットモードの選択",
       "ACPI 리셋 모드 선택",
       "選擇ACPI重設模式",
       "选择ACPI复位模式"},
      {"Select ACPI Reset Mode. The mode is used when an OS restarts the system.\r\n\r\n"
       "Hard Reset: CPU and Platform Reset (0x06 -> 0xCF9)\r\n\r\n"
       "Full Reset: Hard Reset with full Power Cycle (0x0E -> 0xCF9)",
       "Sélectionne le mode de réinitialisation ACPI, utilisé lorsqu'un système d'exploitation redémarre la "
       "machine.\r\n\r\n"
       "Réinit. matérielle : réinitialisation du CPU et de la plate-forme (0x06 -> 0xCF9)\r\n\r\n"
       "Réinit. complète : Réinit. matérielle avec coupure complète puis rétablissement de l'alimentation (0x0E -> "
       "0xCF9)",
       "ACPIリセットモードを選択します。このモードはOSがシステムを再起動するときに使用されます。\r\n\r\n"
       "ハードリセット: CPUとプラットフォームのリセット (0x06 -> 0xCF9)\r\n\r\n"
       "フルリセット: 完全な電源の入れ直しを伴うハードリセット (0x0E -> 0xCF9)",
       "ACPI 리셋 모드를 선택합니다. 이 모드는 OS가 시스템을 다시 시작할 때 사용됩니다.\r\n\r\n"
       "하드 리셋: CPU 및 플랫폼 리셋 (0x06 -> 0xCF9)\r\n\r\n"
       "전체 리셋: 전원을 완전히 껐다 켜는 하드 리셋 (0x0E -> 0xCF9)",
       "選擇ACPI重設模式。作業系統重新啟動系統時會使用此模式。\r\n\r\n"
       "硬體重設：重設CPU與平台 (0x06 -> 0xCF9)\r\n\r\n"
       "完整重設：硬體重設，並完全斷電後再供電 (0x0E -> 0xCF9)",
       "选择ACPI复位模式。操作系统重启系统时使用此模式。\r\n\r\n"
       "硬复位：复位CPU和平台 (0x06 -> 0xCF9)\r\n\r\n"
       "完全复位：硬复位，并完全断电后重新上电 (0x0E -> 0xCF9)"},
      {"Hard Reset", "Réinit. matérielle", "ハードリセット", "하드 리셋", "硬體重設", "硬复位"},
      {"Full Reset", "Réinit. complète", "フルリセット", "전체 리셋", "完整重設", "完全复位"},
      {"ACPI management for TZ00",
       "Gestion ACPI de TZ00",
       "TZ00のACPI管理",
       "TZ00의 ACPI 관리",
       "TZ00的ACPI管理",
       "TZ00的ACPI管理"},
      {"Enabled: ACPI thermal management for thermal zone TZ00 is enabled. It uses the CPU package temperature, "
       "which is read via CPU internal Digital Thermal Sensor (DTS).\r\n\r\n"
       "Disabled: ACPI thermal management returns a fixed value of 30 deg Celsius.",
       "Activé : la gestion thermique ACPI de la zone thermique TZ00 est active. Elle utilise la température du "
       "package du CPU, lue par son capteur thermique numérique interne (DTS).\r\n\r\n"
       "Désactivé : la gestion thermique ACPI renvoie une valeur fixe de 30 degrés Celsius.",
       "有効: サーマルゾーンTZ00のACPI温度管理を有効にします。"
       "CPU内蔵のデジタル温度センサー(DTS)で読み取ったCPUパッケージ温度を使用します。\r\n\r\n"
       "無効: ACPI温度管理は固定値の摂氏30度を返します。",
       "사용: 열 영역 TZ00의 ACPI 열 관리를 사용합니다. CPU 내부의 디지털 온도 센서(DTS)로 읽은 CPU 패키지 온도를 "
       "사용합니다.\r\n\r\n"
       "사용 안 함: ACPI 열 관리가 고정값인 섭씨 30도를 반환합니다.",
       "啟用：啟用溫度區域TZ00的ACPI溫度管理。此功能使用由CPU內部數位溫度感測器(DTS)讀取的CPU封裝溫度。\r\n\r\n"
       "停用：ACPI溫度管理會傳回固定值攝氏30度。",
       "启用：启用温度区域TZ00的ACPI温度管理。此功能使用由CPU内部数字温度传感器(DTS)读取的CPU封装温度。\r\n\r\n"
       "禁用：ACPI温度管理返回固定值30摄氏度。"},
      {"Out of Spec Only",
       "Hors limites uniquement",
       "規定範囲外のみ",
       "허용 범위 초과 시에만",
       "僅限超出規格時",
       "仅限超出规格时"},
      {"Critical Trip Point",
       "Seuil critique",
       "クリティカルトリップポイント",
       "위험 트립 포인트",
       "臨界觸發點",
       "临界触发点"},
      {"Select the temperature of the ACPI Critical Trip Point - the point where the OS shuts the system off.\r\n\r\n"
       "Note: Normally a trip point above 100 deg C should never be reached, because the always enabled CPU internal "
       "thermal circuit prevents the CPU from exceeding 100 deg C.",
       "Sélectionne la température du seuil critique ACPI, à laquelle le système d'exploitation éteint la "
       "machine.\r\n\r\n"
       "Remarque : un seuil supérieur à 100 degrés Celsius ne devrait normalement jamais être atteint, car le "
       "circuit thermique interne du CPU, toujours actif, l'empêche de dépasser 100 degrés Celsius.",
       "ACPIクリティカルトリップポイント(OSがシステムの電源を切る温度)を選択します。\r\n\r\n"
       "注: 常に有効なCPU内蔵の温度保護回路によってCPUは摂氏100度を超えないため、通常、"
       "摂氏100度を超えるトリップポイントに達することはありません。",
       "OS가 시스템을 끄는 지점인 ACPI 위험 트립 포인트의 온도를 선택합니다.\r\n\r\n"
       "참고: 항상 작동하는 CPU 내부 열 보호 회로가 CPU 온도가 섭씨 100도를 넘지 않도록 하므로, 일반적으로 섭씨 "
       "100도보다 높은 트립 포인트에는 도달하지 않습니다.",
       "選擇ACPI臨界觸發點的溫度，作業系統會在此溫度關閉系統。\r\n\r\n"
       "注意：CPU內部永遠啟用的溫控電路會防止CPU超過攝氏100度，因此通常不會達到高於攝氏100度的觸發點。",
       "选择ACPI临界触发点的温度，操作系统会在此温度关闭系统。\r\n\r\n"
       "注意：CPU内部始终启用的温控电路会防止CPU超过100摄氏度，因此通常不会达到高于100摄氏度的触发点。"},
      {"Passive Cooling Trip Point",
       "Seuil refroidissement passif",
       "パッシブ冷却トリップポイント",
       "패시브 냉각 트립 포인트",
       "被動散熱觸發點",
       "被动散热触发点"},
      {"Select the temperature of the ACPI Passive Trip Point - the point where the OS begins throttling the "
       "processor. Throttling means decrease of CPU clock speed and voltage.\r\n\r\n"
       "Trip point unit is in degree Celsius. Use digit keys or '+' and '-' keys to change value.",
       "Sélectionne la température du seuil de refroidissement passif ACPI, à laquelle le système d'exploitation "
       "commence à ralentir le processeur, c'est-à-dire à réduire sa fréquence et sa tension.\r\n\r\n"
       "Le seuil est exprimé en degrés Celsius. Utilisez les touches numériques ou les touches '+' et '-' pour "
       "modifier la valeur.",
       "ACPIパッシブ冷却トリップポイント(OSがプロセッサーのスロットリングを開始する温度)を選択します。"
       "スロットリングとは、CPUのクロック速度と電圧を下げることです。\r\n\r\n"
       "トリップポイントの単位は摂氏です。数字キーまたは「+」「-」キーで値を変更します。",
       "OS가 프로세서 스로틀링을 시작하는 지점인 ACPI 패시브 냉각 트립 포인트의 온도를 선택합니다. 스로틀링은 CPU "
       "클럭 속도와 전압을 낮추는 것입니다.\r\n\r\n"
       "트립 포인트의 단위는 섭씨입니다. 숫자 키 또는 '+' 및 '-' 키로 값을 변경하십시오.",
       "選擇ACPI被動散熱觸發點的溫度，作業系統會在此溫度開始將處理器降速。降速是指降低CPU的時脈速度與電壓。\r\n\r\n"
       "觸發點的單位為攝氏度。請使用數字鍵或「+」、「-」鍵變更數值。",
       "选择ACPI被动散热触发点的温度，操作系统会在此温度开始将处理器降速。降速是指降低CPU的时钟频率和电压。\r\n\r\n"
       "触发点的单位为摄氏度。请使用数字键或“+”、“-”键更改数值。"},
      {"  Passive TC1 Value",
       "  Valeur TC1 passive",
       "  パッシブTC1値",
       "  패시브 TC1 값",
       "  被動TC1值",
       "  被动TC1值"},
      {"Select the TC1 value for the ACPI Passive Cooling Formula. See ACPI spec for details.\r\n\r\n"
       "Use digit keys or '+' and '-' keys to change value.",
       "Sélectionne la valeur TC1 de la formule de refroidissement passif ACPI. Voir la norme ACPI pour plus de "
       "détails.\r\n\r\n"
       "Utilisez les touches numériques ou les touches '+' et '-' pour modifier la valeur.",
       "ACPIパッシブ冷却の計算式のTC1値を選択します。詳細はACPI規格を参照してください。\r\n\r\n"
       "数字キーまたは「+」「-」キーで値を変更します。",
       "ACPI 패시브 냉각 공식의 TC1 값을 선택합니다. 자세한 내용은 ACPI 규격을 참조하십시오.\r\n\r\n"
       "숫자 키 또는 '+' 및 '-' 키로 값을 변경하십시오.",
       "選擇ACPI被動散熱公式的TC1值。詳情請參閱ACPI規範。\r\n\r\n請使用數字鍵或「+」、「-」鍵變更數值。",
       "选择ACPI被动散热公式的TC1值。详情请参阅ACPI规范。\r\n\r\n请使用数字键或“+”、“-”键更改数值。"},
      {"  Passive TC2 Value",
       "  Valeur TC2 passive",
       "  パッシブTC2値",
       "  패시브 TC2 값",
       "  被動TC2值",
       "  被动TC2值"},
      {"Select the TC2 value for the ACPI Passive Cooling Formula. See ACPI spec for details.\r\n\r\n"
       "Use digit keys or '+' and '-' keys to change value.",
       "Sélectionne la valeur TC2 de la formule de refroidissement passif ACPI. Voir la norme ACPI pour plus de "
       "détails.\r\n\r\n"
       "Utilisez les touches numériques ou les touches '+' et '-' pour modifier la valeur.",
       "ACPIパッシブ冷却の計算式のTC2値を選択します。詳細はACPI規格を参照してください。\r\n\r\n"
       "数字キーまたは「+」「-」キーで値を変更します。",
       "ACPI 패시브 냉각 공식의 TC2 값을 선택합니다. 자세한 내용은 ACPI 규격을 참조하십시오.\r\n\r\n"
       "숫자 키 또는 '+' 및 '-' 키로 값을 변경하십시오.",
       "選擇ACPI被動散熱公式的TC2值。詳情請參閱ACPI規範。\r\n\r\n請使用數字鍵或「+」、「-」鍵變更數值。",
       "选择ACPI被动散热公式的TC2值。详情请参阅ACPI规范。\r\n\r\n请使用数字键或“+”、“-”键更改数值。"},
      {"  Passive TSP Value",
       "  Valeur TSP passive",
       "  パッシブTSP値",
       "  패시브 TSP 값",
       "  被動TSP值",
       "  被动TSP值"},
      {"Select the TSP value for the ACPI Passive Cooling Formula.\r\n\r\n"
       "It represents in tenths of a second how often the OS reads the temperature when passive cooling is enabled. "
       "See ACPI spec for details.\r\n\r\n"
       "Use digit keys or '+' and '-' keys to change value.",
       "Sélectionne la valeur TSP de la formule de refroidissement passif ACPI.\r\n\r\n"
       "Elle indique, en dixièmes de seconde, l'intervalle auquel le système d'exploitation lit la température "
       "lorsque le refroidissement passif est activé. Voir la norme ACPI pour plus de détails.\r\n\r\n"
       "Utilisez les touches numériques ou les touches '+' et '-' pour modifier la valeur.",
       "ACPIパッシブ冷却の計算式のTSP値を選択します。\r\n\r\n"
       "パッシブ冷却が有効なときにOSが温度を読み取る間隔を0.1秒単位で表します。詳細はACPI規格を参照してください。"
       "\r\n\r\n"
       "数字キーまたは「+」「-」キーで値を変更します。",
       "ACPI 패시브 냉각 공식의 TSP 값을 선택합니다.\r\n\r\n"
       "패시브 냉각을 사용할 때 OS가 온도를 읽는 주기를 0.1초 단위로 나타냅니다. 자세한 내용은 ACPI 규격을 "
       "참조하십시오.\r\n\r\n"
       "숫자 키 또는 '+' 및 '-' 키로 값을 변경하십시오.",
       "選擇ACPI被動散熱公式的TSP值。\r\n\r\n"
       "此值表示啟用被動散熱時作業系統讀取溫度的間隔，單位為0.1秒。詳情請參閱ACPI規範。\r\n\r\n"
       "請使用數字鍵或「+」、「-」鍵變更數值。",
       "选择ACPI被动散热公式的TSP值。\r\n\r\n"
       "此值表示启用被动散热时操作系统读取温度的间隔，单位为0.1秒。详情请参阅ACPI规范。\r\n\r\n"
       "请使用数字键或“+”、“-”键更改数值。"},
      {"FACP - Low Power S0 Idle Capable Flag Value",
       "FACP - Indic. repos S0 basse conso.",
       "FACP - 省電力S0アイドル対応フラグ値",
       "FACP - 저전력 S0 유휴 지원 플래그 값",
       "FACP - 低功耗S0閒置支援旗標值",
       "FACP - 低功耗S0空闲支持标志值"},
      {"Valid only for ACPI. Controls the Low Power S0 Idle Capable Flag (Bit 21) in the FACP table.",
       "Valable uniquement pour ACPI. Définit l'indicateur de prise en charge du repos S0 basse consommation (bit "
       "21) dans la table FACP.",
       "ACPIでのみ有効です。FACPテーブルの省電力S0アイドル対応フラグ(ビット21)を制御します。",
       "ACPI에만 유효합니다. FACP 테이블의 저전력 S0 유휴 지원 플래그(비트 21)를 제어합니다.",
       "僅適用於ACPI。控制FACP表格中的低功耗S0閒置支援旗標(位元21)。",
       "仅适用于ACPI。控制FACP表中的低功耗S0空闲支持标志(位21)。"},
      {"10sec Power Button OVR",
       "Arrêt forcé par bouton 10 s",
       "電源ボタン10秒強制オフ",
       "전원 버튼 10초 강제 종료",
       "電源按鈕10秒強制關機",
       "电源按钮10秒强制关机"},
      {"Enable/Disable/Auto 10sec Power Button Override feature.  When enabled, Power button must be pressed for 10 "
       "seconds to cause an unconditional S5 transition(Power Button Override). Auto enables this feature "
       "automatically if BIOS detects supported Board and Fab ID. Note: This feature requires HW support.  Please "
       "make sure your HW has a proper rework.",
       "Règle l'arrêt forcé par appui de 10 s sur le bouton d'alimentation sur Activé, Désactivé ou Auto. Avec "
       "Activé, il faut appuyer 10 secondes sur le bouton pour provoquer un passage inconditionnel en S5 (arrêt "
       "forcé). Auto active cette fonction si le BIOS détecte un ID de carte et un Fab ID pris en charge. Remarque : "
       "cette fonction nécessite une prise en charge matérielle. Vérifiez que votre matériel a reçu la modification "
       "appropriée.",
       "電源ボタン10秒強制オフ機能を「有効」「無効」「自動」から選択します。「有効」の場合、"
       "無条件にS5へ移行(強制オフ)するには電源ボタンを10秒間押し続ける必要があります。「自動」の場合、"
       "対応するボードIDとFab IDをBIOSが検出すると、この機能が有効になります。注: "
       "この機能にはハードウェアのサポートが必要です。ハードウェアに適切な改修が施されていることを確認してください。",
       "전원 버튼 10초 강제 종료 기능을 '사용', '사용 안 함', '자동' 중에서 선택합니다. '사용'이면 전원 버튼을 10초 "
       "동안 눌러야 무조건 S5로 전환(강제 종료)됩니다. '자동'이면 BIOS가 지원되는 보드 ID와 Fab ID를 감지할 때 이 "
       "기능을 자동으로 사용합니다. 참고: 이 기능에는 하드웨어 지원이 필요합니다. 하드웨어가 적절히 수정되었는지 "
       "확인하십시오.",
       "將電源按鈕10秒強制關機功能設為「啟用」、「停用」或「自動」。啟用時，"
       "必須按住電源按鈕10秒才會無條件進入S5(強制關機)。設為「自動」時，若BIOS偵測到支援的主機板ID與Fab ID，"
       "便會自動啟用此功能。注意：此功能需要硬體支援。請確認硬體已經過適當的修改。",
       "将电源按钮10秒强制关机功能设为“启用”、“禁用”或“自动”。启用后，"
       "必须按住电源按钮10秒才会无条件进入S5(强制关机)。设为“自动”时，若BIOS检测到受支持的主板ID和Fab ID，"
       "将自动启用此功能。注意：此功能需要硬件支持。请确认硬件已经过适当的改造。"},
      {"Intel(R) Ultrabook Event Support",
       "Événements Intel(R) Ultrabook",
       "Intel(R) Ultrabookイベントサポート",
       "Intel(R) Ultrabook 이벤트 지원",
       "Intel(R) Ultrabook事件支援",
       "Intel(R) Ultrabook事件支持"},
      {"Thermal Configuration",
       "Configuration thermique",
       "温度管理設定",
       "열 관리 구성",
       "溫度管理設定",
       "温度管理配置"},
      {"Select how the processor protects itself from overheating.",
       "Sélectionne la façon dont le processeur se protège contre la surchauffe.",
       "プロセッサーの過熱保護の方法を選択します。",
       "프로세서가 과열로부터 스스로를 보호하는 방법을 선택합니다.",
       "選擇處理器的過熱保護方式。",
       "选择处理器的过热保护方式。"},
      {"Set up the thermal sensor of the PCH and the temperature reports of the Management Engine.",
       "Configure le capteur thermique du PCH et les rapports de température du Management Engine.",
       "PCHの温度センサーとManagement Engineの温度レポートを設定します。",
       "PCH의 온도 센서와 Management Engine의 온도 보고를 설정합니다.",
       "設定PCH的溫度感測器及Management Engine的溫度報告。",
       "设置PCH的温度传感器和Management Engine的温度报告。"},
      {"Platform Thermal Configuration",
       "Config. thermique plate-forme",
       "プラットフォーム温度管理設定",
       "플랫폼 열 관리 구성",
       "平台溫度管理設定",
       "平台温度管理配置"},
      {"Pch Thermal Device",
       "Périphérique thermique PCH",
       "PCH温度管理デバイス",
       "PCH 열 관리 장치",
       "PCH溫度管理裝置",
       "PCH温度管理设备"},
      {"Thermal Sensor Device Enable",
       "Activer le capteur thermique",
       "温度センサーデバイス有効化",
       "온도 센서 장치 사용",
       "啟用溫度感測器裝置",
       "启用温度传感器设备"},
      {"Make the PCH's thermal sensor visible as a PCI device.",
       "Rend le capteur thermique du PCH visible en tant que périphérique PCI.",
       "PCHの温度センサーがPCIデバイスとして認識されるようにします。",
       "PCH의 온도 센서가 PCI 장치로 표시되게 합니다.",
       "讓PCH的溫度感測器顯示為PCI裝置。",
       "使PCH的温度传感器显示为PCI设备。"},
      {"ME SMBus Thermal Reporting",
       "Rapport thermique ME SMBus",
       "ME SMBus温度レポート",
       "ME SMBus 온도 보고",
       "ME SMBus溫度報告",
       "ME SMBus温度报告"},
      {"Have the Management Engine report temperatures to an embedded controller over SMBus.",
       "Demande au Management Engine de transmettre les températures à un contrôleur embarqué par SMBus.",
       "Management EngineがSMBus経由で組み込みコントローラーに温度を報告するようにします。",
       "Management Engine이 SMBus를 통해 임베디드 컨트롤러에 온도를 보고하게 합니다.",
       "讓Management Engine透過SMBus向嵌入式控制器回報溫度。",
       "让Management Engine通过SMBus向嵌入式控制器报告温度。"},
      {"ME SMBus Buffer Length",
       "Taille du tampon ME SMBus",
       "ME SMBusバッファ長",
       "ME SMBus 버퍼 길이",
       "ME SMBus緩衝區長度",
       "ME SMBus缓冲区长度"},
      {"Select how many bytes each temperature report holds.",
       "Sélectionne le nombre d'octets de chaque rapport de température.",
       "各温度レポートのバイト数を選択します。",
       "각 온도 보고에 담기는 바이트 수를 선택합니다.",
       "選擇每筆溫度報告包含的位元組數。",
       "选择每条温度报告包含的字节数。"},
      {"Thermal Reporting EC PEC",
       "PEC du rapport thermique EC",
       "温度レポートのEC PEC",
       "온도 보고 EC PEC",
       "溫度報告EC PEC",
       "温度报告EC PEC"},
      {"Add a packet error check byte to each temperature report.",
       "Ajoute un octet de contrôle d'erreur de paquet à chaque rapport de température.",
       "各温度レポートにパケットエラーチェックのバイトを付加します。",
       "각 온도 보고에 패킷 오류 검사 바이트를 추가합니다.",
       "在每筆溫度報告中加入封包錯誤檢查位元組。",
       "在每条温度报告中添加数据包错误校验字节。"},
      {"Select slots with TS on DIMM's",
       "Emplacements DIMM avec TS",
       "TS搭載DIMMのスロット選択",
       "TS 탑재 DIMM 슬롯 선택",
       "選擇DIMM具備TS的插槽",
       "选择DIMM带TS的插槽"},
      {"Enable temprature reporting for slots with TS on DIMM. NOTE: SODIMM0 is the slot closer to CPU.",
       "Active les rapports de température pour les emplacements dont la DIMM possède un capteur thermique (TS). "
       "REMARQUE : SODIMM0 est l'emplacement le plus proche du CPU.",
       "温度センサー(TS)搭載DIMMを装着したスロットの温度レポートを有効にします。注: "
       "SODIMM0はCPUに近い方のスロットです。",
       "온도 센서(TS) 탑재 DIMM이 장착된 슬롯의 온도 보고를 사용합니다. 참고: SODIMM0은 CPU에 더 가까운 슬롯입니다.",
       "針對DIMM具備溫度感測器(TS)的插槽啟用溫度報告。注意：SODIMM0是較靠近CPU的插槽。",
       "为DIMM带温度传感器(TS)的插槽启用温度报告。注意：SODIMM0是更靠近CPU的插槽。"},
      {"No TS on DIMM", "Aucune DIMM avec TS", "TS搭載DIMMなし", "TS 탑재 DIMM 없음", "DIMM無TS", "DIMM无TS"},
      {"TS on DIMM in Slot SODIMM0",
       "TS sur SODIMM0",
       "SODIMM0にTS搭載",
       "SODIMM0에 TS 탑재",
       "SODIMM0具備TS",
       "SODIMM0带TS"},
      {"TS on DIMM in Slot SODIMM1",
       "TS sur SODIMM1",
       "SODIMM1にTS搭載",
       "SODIMM1에 TS 탑재",
       "SODIMM1具備TS",
       "SODIMM1带TS"},
      {"TS on DIMM in Slot SODIMM0 and SODIMM1",
       "TS sur SODIMM0 et SODIMM1",
       "SODIMM0とSODIMM1にTS搭載",
       "SODIMM0/SODIMM1에 TS 탑재",
       "SODIMM0與SODIMM1具備TS",
       "SODIMM0和SODIMM1带TS"},
      {"Intel(R) Rapid Start Technology",
       "Technologie Intel(R) Rapid Start",
       "Intel(R) Rapid Startテクノロジー",
       "Intel(R) Rapid Start 기술",
       "Intel(R) Rapid Start技術",
       "Intel(R) Rapid Start技术"},
      {"Intel(R) Smart Connect Technology",
       "Technologie Intel(R) Smart Connect",
       "Intel(R) Smart Connectテクノロジー",
       "Intel(R) Smart Connect 기술",
       "Intel(R) Smart Connect技術",
       "Intel(R) Smart Connect技术"},
  };
}

}  // namespace forms
