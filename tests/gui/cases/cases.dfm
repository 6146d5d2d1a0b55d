object CasesPage: TPoolTemplate
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = '$TITLE$ Setup'
  ClientHeight = 281
  ClientWidth = 425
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
    Width = 393
    Height = 20
    AutoSize = False
    Caption = 'Welcome to $TITLE$'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TargetEdit: TEdit
    Left = 16
    Top = 40
    Width = 393
    Height = 21
    Tag = 2
    TabOrder = 0
  end
  object KeptEdit: TEdit
    Left = 16
    Top = 66
    Width = 393
    Height = 21
    Tag = 2
    TabOrder = 1
    Text = '$TARGETDIR$ as designed'
  end
  object NoteEdit: TEdit
    Left = 16
    Top = 92
    Width = 200
    Height = 21
    TabOrder = 2
  end
  object NoteState: TLabel
    Left = 224
    Top = 96
    Width = 185
    Height = 13
    AutoSize = False
    Caption = 'unknown'
  end
  object TermsMemo: TMemo
    Left = 16
    Top = 118
    Width = 200
    Height = 96
    Lines.Strings = (
      'Short terms:'
      'all of them fit.')
    ScrollBars = ssNone
    TabOrder = 3
  end
  object TargetFiles: TFileListBox
    Left = 224
    Top = 118
    Width = 185
    Height = 96
    ItemHeight = 13
    Tag = 1
    TabOrder = 4
  end
  object AgreeBox: TRzCheckBox
    Left = 16
    Top = 222
    Width = 200
    Height = 17
    Caption = 'I have read the terms'
    Enabled = False
    TabOrder = 5
  end
  object AgainButton: TButton
    Left = 254
    Top = 246
    Width = 75
    Height = 25
    Caption = '&Again'
    Tag = 5
    TabOrder = 6
  end
  object NextButton: TButton
    Left = 334
    Top = 246
    Width = 75
    Height = 25
    Caption = '&Next >'
    Default = True
    Tag = 1
    TabOrder = 7
  end
end
