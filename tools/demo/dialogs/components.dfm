object ComponentsPage: TPoolTemplate
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = '$TITLE$ Setup'
  ClientHeight = 360
  ClientWidth = 495
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Banner: TPanel
    Left = 0
    Top = 0
    Width = 495
    Height = 58
    BevelOuter = bvNone
    Color = clWindow
    TabOrder = 0
    object Heading: TLabel
      Left = 16
      Top = 10
      Width = 400
      Height = 16
      AutoSize = False
      Caption = 'Select Components'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'Tahoma'
      Font.Style = [fsBold]
      ParentFont = False
      WordWrap = True
    end
    object Subheading: TLabel
      Left = 28
      Top = 28
      Width = 400
      Height = 26
      AutoSize = False
      Caption = 'Choose the parts of $TITLE$ you want to install.'
      WordWrap = True
    end
    object Logo: TImage
      Left = 435
      Top = 5
      Width = 48
      Height = 48
      Picture.Data = {
        07544269746D6170F6040000424DF60400000000000076000000280000003000
        0000300000000100040000000000800400000000000000000000100000001000
        0000894E1D008F56250098643700A3703E00A9794700B8916A00D5B37F00C199
        6600D7B78600E5D0AF00E4D7CC00FFFFFF00ECE3DB0000000000000000000000
        0000BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
        BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBA52000000000000000000
        000000000025ABBBBBBBBBBBBC200000000000000000000000000000000102CB
        BBBBBBBBA00000000000000000000000000000000000000ABBBBBBBC00000000
        00000000000000000000000000000000CBBBBBB2000000000000000000000000
        00000000000000002BBBBBA00000000000000000000000000000000000000000
        0ABBBB51000000000000000000000000000000000000000005BBBB2000000000
        0000000000000000000000000000000003BBBB00000000000000000000000000
        000000000000000000BBBB000000000086666666686666668666666660000000
        00BBBB00000000003666666666686666666666663000000000BBBB0000000000
        0666666666666666666666660000000000BBBB000000000004666666689CBC98
        666666640000000000BBBB0000000000018666668BBBBBBB8866666100000000
        00BBBB000000000000566668BBBBBBBBB86666500000000000BBBB0000000000
        00066669BBBBBBBBB96666100000000000BBBB00000000000007668CBBBBBBBB
        BC6665000000000000BBBB00000000000001666BBBBBBBBBBB86600000000000
        00BBBB00000000000000768CBBBBBBBBBC6670000000000000BBBB0000000000
        00001689BBBBBBBBB96610000000000000BBBB000000000000000668BBBBBBBB
        B86600000000000000BBBB0000000000000002668BBBBBBB8662000000000000
        00BBBB000000000000000066669BBC96666000000000000000BBBB0000000000
        0000003666666666663000000000000000BBBB00000000000000000666666666
        660000000000000000BBBB000000000000000004666666666410000000000000
        00BBBB00000000000000000166666666600000000000000000BBBB0000000000
        0000000057666666400000000000000000BBBB00000000000000000016666666
        000000000000000000BBBB000000000000000000076666670000000000000000
        00BBBB00000000000000000002666662000000000000000000BBBB0000000000
        0000000000766670000000000000000000BBBB00000000000000000000266620
        000000000000000000BBBB000000000000000000000767000000000000000000
        00BBBB00000000000000000000036200000000000000000000BBBB0000000000
        0000000000006000000000000000000000BBBB20000000000000000000000000
        000000000000000002BBBB510000000000000000000000000000000000000000
        15BBBBA000000000000000000000000000000000000000000ABBBBB200000000
        000000000000000000000000000000002BBBBBBC000000000000000000000000
        0000000000000000CBBBBBBBA00000000000000000000000000000000000000A
        BBBBBBBBBC200000000000000000000000000000000002CBBBBBBBBBBBBA5200
        0000000000000000000000000025ABBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
        BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
        BBBB}
    end
  end
  object BannerLine: TBevel
    Left = 0
    Top = 58
    Width = 495
    Height = 2
    Shape = bsTopLine
  end
  object TreeLabel: TLabel
    Left = 16
    Top = 68
    Width = 240
    Height = 13
    AutoSize = False
    Caption = '&Components:'
    FocusControl = ComponentTree
  end
  object ComponentTree: TTreeView
    Left = 16
    Top = 84
    Width = 240
    Height = 216
    Indent = 19
    ReadOnly = True
    Tag = 1
    TabOrder = 1
  end
  object DescriptionBox: TGroupBox
    Left = 268
    Top = 78
    Width = 211
    Height = 150
    Caption = 'Description'
    TabOrder = 2
    object DescriptionText: TStaticText
      Left = 8
      Top = 18
      Width = 195
      Height = 124
      AutoSize = False
      Caption = ''
      Tag = 2
    end
  end
  object ComponentSizeLabel: TLabel
    Left = 268
    Top = 240
    Width = 211
    Height = 13
    AutoSize = False
    Caption = 'Size of the selected part:'
  end
  object ComponentSizeText: TStaticText
    Left = 268
    Top = 256
    Width = 211
    Height = 17
    AutoSize = False
    Caption = ''
    Tag = 3
  end
  object RequiredLabel: TLabel
    Left = 268
    Top = 276
    Width = 211
    Height = 13
    AutoSize = False
    Caption = 'Space required in total:'
  end
  object RequiredText: TStaticText
    Left = 268
    Top = 292
    Width = 211
    Height = 17
    AutoSize = False
    Caption = ''
    Tag = 4
  end
  object ButtonLine: TBevel
    Left = 0
    Top = 313
    Width = 495
    Height = 2
    Shape = bsTopLine
  end
  object BackButton: TButton
    Left = 246
    Top = 325
    Width = 75
    Height = 25
    Caption = '< &Back'
    Tag = 2
    TabOrder = 3
  end
  object NextButton: TButton
    Left = 324
    Top = 325
    Width = 75
    Height = 25
    Caption = '&Next >'
    Default = True
    Tag = 1
    TabOrder = 4
  end
  object CancelButton: TButton
    Left = 412
    Top = 325
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    Tag = 3
    TabOrder = 5
  end
end
