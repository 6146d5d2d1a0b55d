object ListPage: TPoolTemplate
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = '$TITLE$ Setup'
  ClientHeight = 260
  ClientWidth = 449
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Heading: TLabel
    Left = 16
    Top = 12
    Width = 417
    Height = 16
    AutoSize = False
    Caption = 'Choose the parts of $TITLE$ to install'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object ComponentList: TCheckListBox
    Left = 16
    Top = 40
    Width = 200
    Height = 170
    ItemHeight = 16
    Tag = 1
    TabOrder = 0
  end
  object DescriptionText: TStaticText
    Left = 232
    Top = 40
    Width = 201
    Height = 60
    AutoSize = False
    BorderStyle = sbsSunken
    Tag = 2
    TabOrder = 10
  end
  object SizeTextLabel: TLabel
    Left = 232
    Top = 112
    Width = 96
    Height = 13
    AutoSize = False
    Caption = 'Component size:'
  end
  object SizeText: TStaticText
    Left = 330
    Top = 112
    Width = 103
    Height = 17
    Alignment = taRightJustify
    AutoSize = False
    Tag = 3
    TabOrder = 11
  end
  object RequiredTextLabel: TLabel
    Left = 232
    Top = 135
    Width = 96
    Height = 13
    AutoSize = False
    Caption = 'Space required:'
  end
  object RequiredText: TStaticText
    Left = 330
    Top = 135
    Width = 103
    Height = 17
    Alignment = taRightJustify
    AutoSize = False
    Tag = 4
    TabOrder = 12
  end
  object FreeTextLabel: TLabel
    Left = 232
    Top = 158
    Width = 96
    Height = 13
    AutoSize = False
    Caption = 'Space available:'
  end
  object FreeText: TStaticText
    Left = 330
    Top = 158
    Width = 103
    Height = 17
    Alignment = taRightJustify
    AutoSize = False
    Tag = 5
    TabOrder = 13
  end
  object LeftTextLabel: TLabel
    Left = 232
    Top = 181
    Width = 96
    Height = 13
    AutoSize = False
    Caption = 'Space left:'
  end
  object LeftText: TStaticText
    Left = 330
    Top = 181
    Width = 103
    Height = 17
    Alignment = taRightJustify
    AutoSize = False
    Tag = 6
    TabOrder = 14
  end
  object NextButton: TButton
    Left = 358
    Top = 222
    Width = 75
    Height = 25
    Caption = '&Next >'
    Default = True
    Tag = 1
    TabOrder = 1
  end
end
